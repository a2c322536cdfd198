// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// Reading the separators from the Windows user's default locale. The run
// sets that locale from outside (under Wine: LANG, or sDecimal and sThousand
// under HKCU\Control Panel\International) and names what the program must
// read in SPLINE_EXPECTED_SEPARATORS: the decimal, then the thousands byte.
#include "plot/format_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(WindowsUserLocale, GivesTheSeparatorsTheRunSetUp)
{
    const char *expected = std::getenv("SPLINE_EXPECTED_SEPARATORS");
    if (!expected || std::string(expected).size() != 2)
        GTEST_SKIP() << "SPLINE_EXPECTED_SEPARATORS names no user locale for this run";
    const Unit1::TFormatSettings settings = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, expected[0]);
    EXPECT_EQ(settings.ThousandSeparator, expected[1]);
}

TEST(WindowsUserLocale, ReadsTheSameEveryTime)
{
    const Unit1::TFormatSettings first = Unit1::readLocaleFormatSettings();
    const Unit1::TFormatSettings again = Unit1::readLocaleFormatSettings();
    EXPECT_EQ(first.DecimalSeparator, again.DecimalSeparator);
    EXPECT_EQ(first.ThousandSeparator, again.ThousandSeparator);
}

} // namespace
