// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A file's name as the system holds it and as messages show it: the very
// bytes of a name that is not UTF-8 there and back, every character that
// shows nothing named, and one full stop after a reason that brings its own.
#include "files/file_name_bytes.h"
#include "files/shown_names.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

#ifndef _WIN32
// Every byte string comes back as it went; UTF-8 reads as Qt reads it.
TEST(FileNameBytes, ANameComesBackAsItsVeryBytes)
{
    const struct {
        const char *label;
        QByteArray bytes;
        bool utf8; // and read as Qt reads it
    } cases[] = {
        {"ASCII", "curve.png", true},
        {"UTF-8", "caf\xc3\xa9 \xf0\x9f\x98\x80.png", true},
        {"a byte-order mark first", "\xef\xbb\xbf" "a.png", false},
        {"Latin-1", "caf\xe9.png", false},
        {"a lone continuation byte", "a\x80z", false},
        {"a sequence cut short", "a\xe2\x82", false},
        {"an overlong slash", "a\xc0\xafz", false},
        {"an encoded surrogate", "a\xed\xa0\x80z", false},
        {"past U+10FFFF", "a\xf4\x90\x80\x80z", false},
        {"every high byte", [] {
             QByteArray all;
             for (int b = 0x80; b <= 0xff; ++b)
                 all += char(b);
             return all;
         }(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString name = fileNameFromBytes(c.bytes);
        const auto back = bytesOfFileName(name);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.bytes);
        if (c.utf8) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
    }
}

TEST(FileNameBytes, ASurrogateNoByteBecameIsNoName)
{
    EXPECT_FALSE(bytesOfFileName(QStringLiteral("a") + QChar(u'\xD800') + QStringLiteral(".png")).has_value());
    EXPECT_FALSE(bytesOfFileName(QStringLiteral("a") + QChar(u'\xDC00') + QStringLiteral(".png")).has_value());
}
#endif

TEST(ShownNames, EveryCharacterThatShowsNothingIsNamed)
{
    const struct {
        const char *label;
        QString path;
        QString shown;
    } cases[] = {
        {"plain", QStringLiteral("/tmp/curve.png"), QStringLiteral("/tmp/curve.png")},
        {"zero-width space and right-to-left override", QString::fromUtf8("/tmp/a\u200bb\u202e.png"),
         QStringLiteral("/tmp/a<U+200B>b<U+202E>.png")},
        // QString::fromUtf8 would drop a byte-order mark at the start.
        {"byte-order mark, no-break space", QChar(u'\uFEFF') + QString::fromUtf8("a\u00a0b.png"),
         QStringLiteral("<U+FEFF>a<U+00A0>b.png")},
        {"an isolate from beyond the basic plane", QString::fromUtf8("a\U000E0001.png"),
         QStringLiteral("a<U+E0001>.png")},
        {"a line break and an escape", QStringLiteral("bad\x1b[31m\nname.png"),
         QString::fromUtf8("bad\u241b[31m\u240aname.png")},
        {"a plain space and letters of any script", QString::fromUtf8("мой файл.png"),
         QString::fromUtf8("мой файл.png")},
#ifndef _WIN32
        {"a byte that is no UTF-8", fileNameFromBytes("caf\xe9.png"), QStringLiteral("caf<0xE9>.png")},
#endif
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(shownFileName(c.path), QDir::toNativeSeparators(c.shown));
    }
}

// Windows' reasons end in a full stop ("File not found.", "Invalid name."),
// most others do not: the message ends in one either way.
TEST(ShownNames, AMessageAboutAFileEndsInOneFullStop)
{
    const struct {
        QString reason;
        QString message;
    } cases[] = {
        {QStringLiteral("No such file or directory"),
         QStringLiteral("The curve could not be read from \"a.png\": No such file or directory.")},
        {QStringLiteral("File not found."), QStringLiteral("The curve could not be read from \"a.png\": File not found.")},
        {QStringLiteral("Invalid name."), QStringLiteral("The curve could not be read from \"a.png\": Invalid name.")},
        {QStringLiteral("100%1 sure"), QStringLiteral("The curve could not be read from \"a.png\": 100%1 sure.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        EXPECT_EQ(aboutFile(QStringLiteral("The curve could not be read from"), QStringLiteral("a.png"), c.reason),
                  c.message);
    }
    EXPECT_EQ(withFullStop(QStringLiteral("Done")), QStringLiteral("Done."));
    EXPECT_EQ(withFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
}

} // namespace
