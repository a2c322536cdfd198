// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/file_argument.h"

#include "files/file_name_bytes.h"

#include <QCoreApplication>

#include <cstring>

std::optional<QString> fileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            return i + 1 < arguments.size() ? std::optional(arguments[i + 1]) : std::nullopt;
        if (!arguments[i].startsWith(QLatin1Char('-')))
            return arguments[i];
    }
    return std::nullopt;
}

QStringList argumentsLeft(int argc, char **argv)
{
#ifdef _WIN32
    // The narrow ones have only the ANSI code page; Qt's are the system's
    // UTF-16, without its own options.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#else
    // Qt took its own options out of argv, and would give back the rest
    // with U+FFFD for each byte that is no UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(QByteArrayView(argv[i], qsizetype(std::strlen(argv[i]))));
    return arguments;
#endif
}
