// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/abandoned_replacements.h"

#include "files/replacement_names.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void settleAbandonedReplacements(const QString &folder, qint64 largest,
                                 const std::function<QString(const AbandonedReplacement &)> &decide)
{
    // Regular files only: opening a device could change it.
    const QStringList names = QDir(folder).entryList({QString::fromLatin1(replacementNamePattern)},
                                                     QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat named = {};
        if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode))
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status = {};
        // Locked: a running program writes it still.
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        AbandonedReplacement abandoned;
        abandoned.lastModified = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec).addMSecs(status.st_mtim.tv_nsec / 1000000);
        abandoned.bytes.resize(qsizetype(std::min<qint64>(status.st_size, largest + 1)));
        qsizetype got = 0;
        while (got < abandoned.bytes.size()) {
            const ssize_t read = ::read(fd, abandoned.bytes.data() + got, std::size_t(abandoned.bytes.size() - got));
            if (read <= 0)
                break;
            got += read;
        }
        abandoned.bytes.truncate(got);
        const QString target = decide(abandoned);
        if (target.isEmpty()) {
            ::unlink(path.constData());
        } else {
            // On the disk before it takes the name, as a finished one would
            // be, and the user's alone, as the state is.
            ::fchmod(fd, 0600);
            ::fsync(fd);
            if (::rename(path.constData(), QFile::encodeName(QDir(folder).filePath(target)).constData()) != 0)
                ::unlink(path.constData());
        }
        ::close(fd);
    }
}
