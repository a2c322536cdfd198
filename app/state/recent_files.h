// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curves opened or saved lately, newest first, as "Open Recent" lists
// them: one absolute path a line, in UTF-8, in the state folder. A path
// that comes again moves to the front; the list keeps a few.
#pragma once

#include <QString>
#include <QStringList>

inline constexpr qsizetype recentFilesKept = 8;
inline constexpr char recentFilesFileName[] = "recent-files";

// The list as kept, newest first; empty when there is none (or it cannot
// be read).
QStringList recentFiles();
// path put first; the reason when the list could not be written, empty once
// it is.
QString addRecentFile(const QString &path);
