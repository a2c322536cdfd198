// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/abandoned_replacements.h"

#include "files/replacement_names.h"

#include <QDir>

#include <algorithm>
#include <string>

#include <windows.h>

// Goes once through the folder's files that match the replacement pattern, hidden ones included,
// and settles each it can open with no one else holding it. The bytes and last write time go to
// decide, whose answer is a name in the same folder to move the file to, or empty to delete it. A
// file that cannot be opened, or whose size or time cannot be read, stays where it is. One that
// cannot be moved is deleted.
void settleAbandonedReplacements(const QString &folder, qint64 largest,
                                 const std::function<QString(const AbandonedReplacement &)> &decide)
{
    const QStringList names = QDir(folder).entryList({QString::fromLatin1(replacementNamePattern)},
                                                     QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const std::wstring path = QDir::toNativeSeparators(QDir(folder).filePath(name)).toStdWString();
        // A writer opens its new file for itself alone: while it runs, this
        // fails with a sharing violation.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        LARGE_INTEGER size = {};
        FILETIME written = {};
        if (!GetFileSizeEx(file, &size) || !GetFileTime(file, nullptr, nullptr, &written)) {
            CloseHandle(file);
            continue;
        }
        AbandonedReplacement abandoned;
        const ULONGLONG ticks = (ULONGLONG(written.dwHighDateTime) << 32) | written.dwLowDateTime;
        // From 1601 in 100 ns steps to the Unix epoch in milliseconds.
        abandoned.lastModified = QDateTime::fromMSecsSinceEpoch(qint64(ticks / 10000) - 11644473600000LL);
        // One byte past the limit is enough for decide to tell that a file is too large: with
        // largest 10, a file of 25 bytes arrives as 11.
        abandoned.bytes.resize(qsizetype(std::min<qint64>(size.QuadPart, largest + 1)));
        qsizetype got = 0;
        while (got < abandoned.bytes.size()) {
            DWORD read = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(abandoned.bytes.size() - got, 1 << 20));
            if (!ReadFile(file, abandoned.bytes.data() + got, chunk, &read, nullptr) || read == 0)
                break;
            got += read;
        }
        abandoned.bytes.truncate(got);
        // Closed before the file is deleted or moved: the handle shares nothing, so it would block
        // both.
        CloseHandle(file);
        const QString target = decide(abandoned);
        if (target.isEmpty()) {
            DeleteFileW(path.c_str());
        } else {
            const std::wstring targetPath = QDir::toNativeSeparators(QDir(folder).filePath(target)).toStdWString();
            if (!MoveFileExW(path.c_str(), targetPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                DeleteFileW(path.c_str());
        }
    }
}
