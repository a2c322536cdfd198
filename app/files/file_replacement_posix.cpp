// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/file_replacement.h"

#include "files/file_name_bytes.h"
#include "files/replacement_names.h"
#include "files/unfinished_replacement.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return qt_error_string(error);
}

// What a name that is no file holds, in words.
QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a regular file");
}

// The file a name finally stands for, following symbolic links; the name
// itself when they go round in circles. In bytes, as the system has them.
QByteArray finalTarget(const QByteArray &path)
{
    QByteArray current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat status = {};
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        char link[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), link, sizeof link);
        if (length <= 0 || std::size_t(length) >= sizeof link)
            return current;
        const QByteArray target(link, qsizetype(length));
        const qsizetype slash = current.lastIndexOf('/');
        current = target.startsWith('/') || slash < 0 ? target : current.first(slash + 1) + target;
    }
    return path;
}

// Every signal held back for a moment: a handler then sees the unfinished
// file either not yet made or already noted, never one without the other.
class SignalsHeldBack {
public:
    SignalsHeldBack()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before_);
    }
    ~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack &) = delete;
    SignalsHeldBack &operator=(const SignalsHeldBack &) = delete;

private:
    sigset_t before_;
};

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

QString replaceFileContents(const QString &path, const QByteArray &bytes, FileReaders readers)
{
    const bool userOnly = readers == FileReaders::userOnly;
    const auto name = bytesOfFileName(path);
    if (!name)
        return QStringLiteral("the name holds a character that no file name can hold");
    const QByteArray targetName = finalTarget(*name);
    struct stat existing = {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return systemReason(errno);
    // Opening a pipe or a device to test it could block or change it; its
    // type alone says the picture cannot take its place.
    if (exists && !S_ISREG(existing.st_mode))
        return notAFile(existing.st_mode);
    // A file the user may not write stays as it is, as the shell's own
    // "> file" leaves it, although the folder would take a new one in its
    // place. The kernel's own check of the effective user: a read-only file
    // is refused, and root, whom the shell lets write it, may replace it.
    if (exists && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);

    // A short name of its own, so that a name near the length limit still
    // leaves room for it.
    const qsizetype slash = targetName.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : targetName.first(slash + 1);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + QFile::encodeName(newReplacementName());
        const SignalsHeldBack held;
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    userOnly ? 0600 : 0666);
        if (fd >= 0)
            noteUnfinishedReplacement(temporary);
        else if (errno != EEXIST)
            return systemReason(errno);
    }
    if (fd < 0)
        return systemReason(EEXIST);

    // Held until the file has its name or is gone, or the program ends: a
    // later run that finds it unlocked knows no one writes it any more. On
    // a descriptor of its own, which outlives the checked close below.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const auto giveUp = [&](int error) {
        if (fd >= 0)
            ::close(fd);
        if (lock >= 0)
            ::close(lock);
        const SignalsHeldBack held;
        forgetUnfinishedReplacement();
        ::unlink(temporary.constData());
        return systemReason(error);
    };
    // Private from its first byte: the umask could only take permissions
    // away, and an earlier file's are not carried over.
    if (userOnly)
        ::fchmod(fd, 0600);
    else if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    if (!writeAll(fd, bytes.constData(), bytes.size()))
        return giveUp(errno);
    // A full disk or a failing device may only say so when the data goes out.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return giveUp(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return giveUp(errno);
    int renameError = 0;
    {
        const SignalsHeldBack held;
        if (::rename(temporary.constData(), targetName.constData()) == 0)
            forgetUnfinishedReplacement();
        else
            renameError = errno;
    }
    if (renameError)
        return giveUp(renameError);
    if (lock >= 0)
        ::close(lock);
    return {};
}
