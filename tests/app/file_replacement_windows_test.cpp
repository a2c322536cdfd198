// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Replacing a file's contents on Windows: a device name is refused in the
// same words as on Linux, whatever its suffix, and the system's reasons come
// without the full stop the message adds.
#include "files/file_replacement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <windows.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(FileReplacementOnWindows, ADeviceNameIsADeviceNotAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    for (const char *name : {"LPT1.png", "CONIN$.png", "conout$.svg", "NUL", "nul.tar.png", "Com1.png", "AUX .png",
                             "PRN.svg", "lpt9.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(replaceFileContents(folder.filePath(QString::fromUtf8(name)), "picture").toStdString(),
                  "it is a device, not a file");
    }
    EXPECT_EQ(replaceFileContents(folder.filePath(QStringLiteral("folder")), "picture").toStdString(),
              "it is a folder, not a file");
    EXPECT_EQ(entries(folder.path()).join(u'|').toStdString(), "folder");
}

// Names that only look like a device's are files like any other.
TEST(FileReplacementOnWindows, ANameLikeADevicesIsAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList names = {QStringLiteral("LPT10.png"), QStringLiteral("console.png"), QStringLiteral("COM.png"),
                               QStringLiteral("xnul.png")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(replaceFileContents(folder.filePath(name), "picture").toStdString(), "");
    }
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(entries(folder.path()).join(u'|').toStdString(), sorted.join(u'|').toStdString());
}

TEST(FileReplacementOnWindows, TheSystemsReasonEndsWithoutAFullStop)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString reason = replaceFileContents(folder.filePath(QStringLiteral("missing/spline.png")), "x");
    QString expected = qt_error_string(ERROR_PATH_NOT_FOUND).trimmed();
    ASSERT_TRUE(expected.endsWith(QLatin1Char('.'))) << expected.toStdString();
    expected.chop(1);
    EXPECT_EQ(reason.toStdString(), expected.toStdString());
    EXPECT_EQ(entries(folder.path()).join(u'|').toStdString(), "");
}

} // namespace
