// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The names Windows would write under another name: a dot or a space at the
// end of the file's name or of a folder's, with either separator; every
// other name, "." and ".." among them, stays as typed.
#include "files/file_names.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *label;
    const char16_t *path;
    bool renamed;
};

const NameCase nameCases[] = {
    {"plain", u"keep.png", false},
    {"finalDot", u"keep.png.", true},
    {"finalSpace", u"c.png ", true},
    {"twoFinalDots", u"keep..", true},
    {"dotsOnly", u"...", true},
    {"spaceInside", u"a b.png", false},
    {"dotInside", u"a.b.png", false},
    {"finalTab", u"c.png\t", false},
    {"inAFolder", u"pictures/keep.png", false},
    {"driveAndBackslashes", u"C:\\Users\\me\\keep.png", false},
    {"finalDotAfterBackslash", u"C:\\Users\\me\\keep.png.", true},
    {"folderEndsInADot", u"old./keep.png", true},
    {"folderEndsInASpaceBackslash", u"C:\\old \\keep.png", true},
    {"currentFolder", u"./keep.png", false},
    {"parentFolder", u"..\\keep.png", false},
    {"trailingSeparator", u"pictures/", false},
    {"empty", u"", false},
};

class WindowsRenaming : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsRenaming, RefusesExactlyTheNamesWindowsWouldChange)
{
    const QString path = QString::fromUtf16(GetParam().path);
    const QString reason = windowsRenamingOf(path);
    if (GetParam().renamed)
        EXPECT_EQ(reason.toStdString(), "Windows does not allow a name that ends in a dot or a space") << path.toStdString();
    else
        EXPECT_TRUE(reason.isEmpty()) << path.toStdString() << ": " << reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsRenaming, ::testing::ValuesIn(nameCases),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
