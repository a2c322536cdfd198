// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Replacing a file's contents: what the name held survives every failure, a
// full disk above all, and only regular files are ever replaced.
#include "files/file_replacement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// What a folder holds, hidden names too: a failed save leaves nothing of its own.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FileReplacement : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }
};

TEST_F(FileReplacement, ReplacesAFileKeepingItsPermissionsAndWritesANewOneForTheUmask)
{
    ASSERT_TRUE(folder.isValid());
    const QString old = path("old.png");
    write(old, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);
    EXPECT_EQ(replaceFileContents(old, "new contents"), QString());
    EXPECT_EQ(contentsOf(old), "new contents");
    EXPECT_EQ(modeOf(old) & 07777, 0640u);

    const mode_t previous = ::umask(027);
    const QString fresh = path("fresh.svg");
    const QString reason = replaceFileContents(fresh, "<svg/>");
    ::umask(previous);
    EXPECT_EQ(reason, QString());
    EXPECT_EQ(contentsOf(fresh), "<svg/>");
    EXPECT_EQ(modeOf(fresh) & 07777, 0640u);
    EXPECT_EQ(entries(folder.path()), (QStringList{QStringLiteral("fresh.svg"), QStringLiteral("old.png")}));
}

TEST_F(FileReplacement, ASymbolicLinkKeepsPointingAtItsTargetWhichGetsTheBytes)
{
    ASSERT_TRUE(folder.isValid());
    write(path("target.png"), "old");
    ASSERT_TRUE(QFile::link(path("target.png"), path("link.png")));
    EXPECT_EQ(replaceFileContents(path("link.png"), "new"), QString());
    EXPECT_TRUE(S_ISLNK(modeOf(path("link.png"))));
    EXPECT_EQ(contentsOf(path("target.png")), "new");
}

// Opening a pipe to write would wait for a reader, and replacing it would
// take it from whatever reads it: both are refused, named for what they are.
TEST_F(FileReplacement, RefusesEverythingButARegularFile)
{
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {path("pipe"), QStringLiteral("it is a named pipe, not a file")},
        {path("folder"), QStringLiteral("it is a folder, not a file")},
        {QStringLiteral("/dev/null"), QStringLiteral("it is a device, not a file")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(replaceFileContents(c.path, "picture"), c.reason);
    }
    EXPECT_TRUE(S_ISFIFO(modeOf(path("pipe"))));
    EXPECT_TRUE(S_ISCHR(modeOf(QStringLiteral("/dev/null"))));
    EXPECT_EQ(entries(folder.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("pipe")}));
}

TEST_F(FileReplacement, AFolderThatTakesNoFilesGivesTheSystemsReason)
{
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(replaceFileContents(path("missing/spline.png"), "x"), qt_error_string(ENOENT));
    // /proc takes no new files, even from root.
    EXPECT_FALSE(replaceFileContents(QStringLiteral("/proc/spline.png"), "x").isEmpty());
}

// A small file system of its own, mounted in a mount namespace of this
// process alone, so that nothing outside sees it or has to clean it up.
TEST_F(FileReplacement, AFullDiskLeavesTheOldFileWholeAndSaysSo)
{
    ASSERT_TRUE(folder.isValid());
    if (::unshare(CLONE_NEWNS) != 0)
        GTEST_SKIP() << "no mount namespace of its own here (needs root): " << std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
    // Unmounted before the folder is removed.
    const auto unmount = qScopeGuard([this] { ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH); });

    const QString old = path("spline.png");
    const QByteArray before(1000, 'o');
    write(old, before);
    // A picture larger than the whole disk fails part way through its writes.
    const QByteArray svg(65 * 1024, 's');
    EXPECT_EQ(replaceFileContents(old, svg), qt_error_string(ENOSPC));
    EXPECT_EQ(contentsOf(old), before);
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("spline.png")});

    // Filled to the last block, the worked example's PNG has no room at all.
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    const QByteArray png(2607, 'p');
    EXPECT_EQ(replaceFileContents(old, png), qt_error_string(ENOSPC));
    EXPECT_EQ(contentsOf(old), before);
    EXPECT_EQ(entries(folder.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("spline.png")}));

    // With room again, the same save goes through.
    ASSERT_TRUE(QFile::remove(path("filler")));
    EXPECT_EQ(replaceFileContents(old, png), QString());
    EXPECT_EQ(contentsOf(old), png);
}

} // namespace
