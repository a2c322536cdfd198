// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The rule every platform's reading follows: the first byte of each
// separator's UTF-8 text, "." and "," where the locale gives none.
#include "plot/format_settings.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SeparatorCase {
    const char *name;
    std::string decimal, thousands;
    char expectedDecimal, expectedThousands;
    friend void PrintTo(const SeparatorCase &c, std::ostream *out) { *out << c.name; }
};

class SeparatorsFrom : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorsFrom, TakesTheFirstByteOrTheFallback)
{
    const SeparatorCase &c = GetParam();
    const Unit1::TFormatSettings settings = Unit1::separatorsFrom(c.decimal, c.thousands);
    EXPECT_EQ(settings.DecimalSeparator, c.expectedDecimal);
    EXPECT_EQ(settings.ThousandSeparator, c.expectedThousands);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorsFrom,
    testing::Values(SeparatorCase{"english", ".", ",", '.', ','}, SeparatorCase{"german", ",", ".", ',', '.'},
                    SeparatorCase{"noGrouping", ".", "", '.', ','}, SeparatorCase{"nothing", "", "", '.', ','},
                    // French groups with a no-break space: its first UTF-8 byte.
                    SeparatorCase{"frenchNoBreakSpace", ",", "\xC2\xA0", ',', '\xC2'},
                    SeparatorCase{"arabicDecimal", "\xD9\xAB", "\xD9\xAC", '\xD9', '\xD9'}),
    testing_support::CaseName());

} // namespace
