// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/file_names.h"

#include <QRegularExpression>

// Splits the path at either separator and stops at the first name with a forbidden ending: "a./b"
// is refused for its folder, while "../b" passes because ".." is skipped.
QString windowsRenamingOf(const QString &path)
{
    // Windows takes both separators.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    for (const QString &name : path.split(separators, Qt::SkipEmptyParts)) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
            return QStringLiteral("Windows does not allow a name that ends in a dot or a space");
    }
    return {};
}
