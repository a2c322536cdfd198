// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/file_replacement.h"

#include "files/file_names.h"
#include "files/replacement_names.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <string>

#include <windows.h>

namespace {

// The system's words end in a full stop, which the message that quotes them
// adds itself.
QString systemReason(DWORD error)
{
    QString reason = qt_error_string(int(error));
    while (!reason.isEmpty() && (reason.back() == QLatin1Char('.') || reason.back().isSpace()))
        reason.chop(1);
    return reason;
}

// Windows reads these names, with any suffix and in any case, as its devices
// wherever they stand: LPT1.png is the printer port, not a file in the folder.
bool isDeviceName(const QString &fileName)
{
    QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    while (!stem.isEmpty() && stem.back() == QLatin1Char(' '))
        stem.chop(1);
    stem = stem.toUpper();
    static const QStringList devices = {QStringLiteral("CON"),    QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                        QStringLiteral("NUL"),    QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"),
                                        QStringLiteral("CLOCK$")};
    if (devices.contains(stem))
        return true;
    // COM0 to COM9 and LPT0 to LPT9, the superscript digits too.
    static const QString digits = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           digits.contains(stem.back());
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// What an existing name holds, if it is no file the picture may replace.
QString notAFile(const std::wstring &target, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return QStringLiteral("it is a folder, not a file");
    // Device names (NUL, COM1) and pipes answer with another type; asking
    // reads only attributes, so nothing is opened for writing.
    const HANDLE handle = CreateFileW(target.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    if (type == FILE_TYPE_CHAR)
        return QStringLiteral("it is a device, not a file");
    if (type == FILE_TYPE_PIPE)
        return QStringLiteral("it is a named pipe, not a file");
    return {};
}

} // namespace

QString replaceFileContents(const QString &path, const QByteArray &bytes, FileReaders)
{
    // Never written under another name than the one asked for.
    if (const QString renaming = windowsRenamingOf(path); !renaming.isEmpty())
        return renaming;
    // The same words as for any other device; asking the system about the
    // name would only say the device is of the wrong type.
    if (isDeviceName(QFileInfo(path).fileName()))
        return QStringLiteral("it is a device, not a file");
    const std::wstring target = native(QFileInfo(path).absoluteFilePath());
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return systemReason(GetLastError());
    if (exists) {
        if (const QString refusal = notAFile(target, attributes); !refusal.isEmpty())
            return refusal;
    }

    const QDir folder = QFileInfo(path).absoluteDir();
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = native(folder.filePath(
            newReplacementName()));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return systemReason(GetLastError());
    }
    if (file == INVALID_HANDLE_VALUE)
        return systemReason(ERROR_FILE_EXISTS);

    const auto giveUp = [&](DWORD error) {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return systemReason(error);
    };
    for (qsizetype done = 0; done < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return giveUp(GetLastError());
        done += written;
    }
    // A full disk or a failing device may only say so when the data goes out.
    if (!FlushFileBuffers(file))
        return giveUp(GetLastError());
    const BOOL closed = CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
    if (!closed)
        return giveUp(GetLastError());
    // An existing file keeps its attributes and permissions through
    // ReplaceFile; a new name is simply given to the new file.
    const BOOL placed = exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                               : MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!placed)
        return giveUp(GetLastError());
    return {};
}
