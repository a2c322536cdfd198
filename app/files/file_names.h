// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Names a file cannot be given as they stand: Windows drops a dot or a space
// at the end of each name in a path, and so writes "keep.png." as keep.png
// and "c.png " as c.png, over whatever those hold. The rule is here for
// every system, so that it can be tried anywhere; the Windows build applies
// it wherever a file is written.
#pragma once

#include <QString>

// Why Windows would write path under another name: a name in it (the
// file's or a folder's, "." and ".." aside) ends in a dot or a space. Empty
// when every name stays as typed.
QString windowsRenamingOf(const QString &path);
