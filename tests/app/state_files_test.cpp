// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the program keeps in the state folder: the user's alone, whatever the
// umask or the folder's own permissions.
#include "state/last_curve.h"
#include "state/recent_files.h"

#include "plot/curve_text.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t permissionsOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

Unit1::SavedCurve worked()
{
    Unit1::SavedCurve curve;
    curve.countText = "4";
    curve.coordinatesText = "10, 10, 40, 60, 80, 60, 110, 10";
    curve.points = {{10, 10}, {40, 60}, {80, 60}, {110, 10}};
    return curve;
}

class StateFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(state.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    QString folder() const { return state.filePath(QStringLiteral("spline")); }
    QString file(const char *name) const { return folder() + QLatin1Char('/') + QString::fromLatin1(name); }

    QTemporaryDir state;
};

// The last curve holds the user's coordinates, the list the names of the
// files worked on: neither is for other users to read, also where the folder
// was made by hand (mkdir -p gives 0755) or the umask lets everyone read.
TEST_F(StateFiles, AreTheUsersAloneWhateverTheFolderAndTheUmask)
{
    const struct {
        const char *name;
        bool folderMadeBefore;
        mode_t umask;
    } cases[] = {
        {"the program's own folder, umask 022", false, 022},
        {"a folder made by mkdir -p, umask 022", true, 022},
        {"a folder made by mkdir -p, umask 000", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        if (c.folderMadeBefore) {
            ASSERT_TRUE(QDir().mkpath(folder()));
            ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
        }
        const mode_t before = ::umask(c.umask);
        const QString kept = keepLastCurve(worked());
        const QString listed = addRecentFile(QStringLiteral("/tmp/curve.png"));
        ::umask(before);
        ASSERT_EQ(kept, QString());
        ASSERT_EQ(listed, QString());
        EXPECT_EQ(permissionsOf(file(lastCurveFileName)), 0600u);
        EXPECT_EQ(permissionsOf(file(recentFilesFileName)), 0600u);
    }
}

// Files an earlier version wrote for everyone to read are the user's alone
// from their next write.
TEST_F(StateFiles, ReadableFilesOfAnEarlierRunBecomeTheUsersAlone)
{
    ASSERT_EQ(keepLastCurve(worked()), QString());
    ASSERT_EQ(addRecentFile(QStringLiteral("/tmp/curve.png")), QString());
    for (const char *name : {lastCurveFileName, recentFilesFileName})
        ASSERT_EQ(::chmod(QFile::encodeName(file(name)).constData(), 0644), 0);
    ASSERT_EQ(keepLastCurve(worked()), QString());
    ASSERT_EQ(addRecentFile(QStringLiteral("/tmp/other.png")), QString());
    EXPECT_EQ(permissionsOf(file(lastCurveFileName)), 0600u);
    EXPECT_EQ(permissionsOf(file(recentFilesFileName)), 0600u);
}

// A kill -9 while the last curve went to the disk leaves its new file: the
// curve it holds comes back where it is whole and newer than the one kept;
// anything else goes. A file a running program still writes (and locks)
// stays as it is.
TEST_F(StateFiles, WhatAKillLeftUnfinishedIsTakenBackOrRemovedAtTheNextStart)
{
    Unit1::SavedCurve older = worked();
    Unit1::SavedCurve newer = worked();
    newer.countText = "5";
    const QByteArray whole = QByteArray::fromStdString(Unit1::curveText(newer));
    const struct {
        const char *name;
        bool keptBefore;
        QByteArray unfinished;
        qint64 secondsOlder; // than the kept curve
        bool lockedByAWriter;
        const Unit1::SavedCurve *keptAfter;
        bool unfinishedStays;
    } cases[] = {
        {"a whole curve where none was kept", false, whole, 0, false, &newer, false},
        {"a whole curve newer than the kept one", true, whole, -5, false, &newer, false},
        {"a whole curve older than the kept one", true, whole, 5, false, &older, false},
        {"a curve cut short", true, whole.first(whole.size() - 3), -5, false, &older, false},
        {"an empty file", false, QByteArray(), 0, false, nullptr, false},
        {"the recent list's", true, QByteArray("/tmp/a.png\n"), -5, false, &older, false},
        {"one a running program writes", true, whole, -5, true, &older, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        if (c.keptBefore) {
            ASSERT_EQ(keepLastCurve(older), QString());
        }
        const QString unfinished = file(".spline-0123abcd.tmp");
        {
            QFile f(unfinished);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(c.unfinished), c.unfinished.size());
        }
        if (c.keptBefore) {
            QFile f(unfinished);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QDateTime keptAt = QFileInfo(file(lastCurveFileName)).lastModified();
            ASSERT_TRUE(f.setFileTime(keptAt.addSecs(-c.secondsOlder), QFileDevice::FileModificationTime));
        }
        const int writer = ::open(QFile::encodeName(unfinished).constData(), O_RDONLY);
        ASSERT_GE(writer, 0);
        if (c.lockedByAWriter) {
            ASSERT_EQ(::flock(writer, LOCK_EX), 0);
        }

        settleUnfinishedState();
        ::close(writer);

        const LastCurveRead read = readLastCurve();
        if (c.keptAfter) {
            ASSERT_TRUE(read.curve.has_value()) << read.message.toStdString();
            EXPECT_EQ(read.curve->countText, c.keptAfter->countText);
            EXPECT_EQ(permissionsOf(file(lastCurveFileName)), 0600u);
        } else {
            EXPECT_FALSE(read.curve.has_value());
        }
        EXPECT_EQ(QFileInfo::exists(unfinished), c.unfinishedStays);
    }
}

} // namespace
