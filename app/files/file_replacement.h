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

// Who may read the file written.
enum class FileReaders {
    // An existing file's permissions carry over; a new one gets the usual
    // ones for the user's umask.
    asUsual,
    // The user alone (0600 on POSIX), whatever the umask, the folder or the
    // file's earlier permissions: for what the program keeps of the user's
    // work. On Windows the user's own application data folder keeps it.
    userOnly,
};

// Writes bytes to path, which may name a new file or a regular file (through
// symbolic links, whose target is replaced). Returns the reason in the
// system's words if nothing was written, or an empty string once the file
// holds exactly these bytes.
QString replaceFileContents(const QString &path, const QByteArray &bytes,
                            FileReaders readers = FileReaders::asUsual);
