// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "state/state_folder.h"

#include "files/shown_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString stateFolder()
{
#ifdef Q_OS_WIN
    // AppData\Local. %LOCALAPPDATA% names it as Windows sets it at logon (and
    // as a test sets it, to keep its state apart); Windows' known folder,
    // GenericDataLocation, where it is unset or not a full path.
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    // Qt 6.4 has no state location of its own. A relative XDG_STATE_HOME is
    // to be ignored, as the base directory rules say.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        // HOME itself: QDir::homePath() gives the root folder where it is
        // unset, and nothing is kept there.
        const QString home = qEnvironmentVariable("HOME");
        base = home.isEmpty() || QDir::isRelativePath(home) ? QString() : home + QStringLiteral("/.local/state");
    }
#endif
    return base.isEmpty() ? QString() : QDir::cleanPath(base + QStringLiteral("/spline"));
}

QString stateFilePath(const QString &name, QString *why)
{
    const QString folder = stateFolder();
    if (folder.isEmpty()) {
        *why = QStringLiteral("there is no state folder (no home folder)");
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) {
            *why = QStringLiteral("the folder \"") + shownFileName(folder) + QStringLiteral("\" could not be made");
            return {};
        }
        // Only the user reads it: it names the files the user works on.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder + QLatin1Char('/') + name;
}
