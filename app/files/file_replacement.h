// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Writing a whole file in place of another, so that the old one survives any
// failure: the bytes go to a new file beside it, every write, the flush to
// the disk and the close are checked, and only then does the new file take
// the name. A full disk, a lost permission or a pipe where a file was leaves
// what the name held as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path, which may name a new file or a regular file (through
// symbolic links, whose target is replaced). An existing file's permissions
// carry over; a new one gets the usual ones for the user's umask. Returns
// the reason in the system's words if nothing was written, or an empty
// string once the file holds exactly these bytes.
QString replaceFileContents(const QString &path, const QByteArray &bytes);
