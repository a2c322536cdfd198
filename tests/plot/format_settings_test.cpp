// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The rule every platform's reading follows: a one-byte separator as it is,
// "." and "," where the locale gives none or one of several bytes, and the
// two never the same where a separator of several bytes was replaced.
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

TEST_P(SeparatorsFrom, TakesTheByteOrTheFallback)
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
                    // French groups with a no-break space (U+00A0, or U+202F in
                    // newer data): the comma is taken, so the point stands in.
                    SeparatorCase{"frenchNoBreakSpace", ",", "\xC2\xA0", ',', '.'},
                    SeparatorCase{"frenchNarrowNoBreakSpace", ",", "\xE2\x80\xAF", ',', '.'},
                    // Pashto and Arabic: U+066B and U+066C, both starting with 0xD9.
                    SeparatorCase{"arabicSeparators", "\xD9\xAB", "\xD9\xAC", '.', ','},
                    SeparatorCase{"arabicDecimalBesidePoint", "\xD9\xAB", ".", ',', '.'},
                    SeparatorCase{"arabicDecimalBesideComma", "\xD9\xAB", ",", '.', ','},
                    SeparatorCase{"severalAsciiBytes", "..", "''", '.', ','}),
    testing_support::CaseName());

} // namespace
