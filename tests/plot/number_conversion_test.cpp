// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Whole-number and floating-point conversion: accepted forms, refused forms
// with their messages, the locale separators and the range limits.
#include "plot/errors.h"
#include "plot/number_conversion.h"

#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using Unit1::EConvertError;
using testing_support::messageOf;
using Unit1::EOverflow;
using Unit1::StrToFloat;
using Unit1::StrToInt;
using Unit1::TFormatSettings;

// GoogleTest finds PrintTo by argument-dependent lookup, so a failure shows the row's name and not
// the bytes of the struct.
struct IntCase {
    const char *name;
    std::string text;
    std::int32_t expected;
    friend void PrintTo(const IntCase &c, std::ostream *out) { *out << c.name; }
};

class StrToIntAccepts : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, GivesTheValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().expected);
}

// A sign comes first, then a prefix that picks the base: "$", "x" and "0x" for 16, "%" for 2, "&"
// for 8. So "-$10" is -(1 * 16 + 0) = -16 and "&17" is 8 + 7 = 15. Range is judged by value, not
// by length, so a long run of zeros before 42 is taken. The magnitude 2^31 is allowed only behind
// a minus sign, in decimal and in hexadecimal alike.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntAccepts,
    ::testing::Values(
        IntCase{"plain", "4", 4},
        IntCase{"zero", "0", 0},
        IntCase{"leadingZeros", "007", 7},
        IntCase{"negative", "-12", -12},
        IntCase{"positiveSign", "+12", 12},
        IntCase{"leadingSpaces", "  -12", -12},
        IntCase{"leadingTabsAndSpaces", "\t \t5", 5},
        IntCase{"dollarHex", "$1A", 26},
        IntCase{"lowerXHex", "x1a", 26},
        IntCase{"upperXHex", "X1A", 26},
        IntCase{"zeroXHex", "0x1a", 26},
        IntCase{"zeroUpperXHex", "0X1A", 26},
        IntCase{"negativeHex", "-$10", -16},
        IntCase{"binary", "%101", 5},
        IntCase{"octal", "&17", 15},
        IntCase{"signedOctal", "+&17", 15},
        IntCase{"manyLeadingZeros", "000000000000000000000000000000042", 42},
        IntCase{"largest", "2147483647", 2147483647},
        IntCase{"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        IntCase{"largestHex", "$7FFFFFFF", 2147483647},
        IntCase{"smallestHex", "-$80000000", std::numeric_limits<std::int32_t>::min()}),
    testing_support::CaseName());

struct RejectCase {
    const char *name;
    std::string text;
    friend void PrintTo(const RejectCase &c, std::ostream *out) { *out << c.name; }
};

class StrToIntRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(StrToIntRejects, WithTheUntouchedText)
{
    const std::string &text = GetParam().text;
    // The message must quote the text as it was passed: for three blanks the quotes hold three
    // blanks.
    EXPECT_EQ(messageOf([&] { StrToInt(text); }), "\"" + text + "\" is an invalid integer");
}

// Blanks may lead but not trail, and a newline does not count as a blank. "$80000000" is
// 2147483648, one past the largest value, and must not be taken as the bit pattern of a negative
// number. "18446744073709551617" is 2^64 + 1, which an unchecked 64-bit accumulator would turn
// into 1.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntRejects,
    ::testing::Values(
        RejectCase{"empty", ""},
        RejectCase{"blanksOnly", "   "},
        RejectCase{"signAlone", "-"},
        RejectCase{"plusAlone", "+"},
        RejectCase{"twoSigns", "--5"},
        RejectCase{"prefixAlone", "0x"},
        RejectCase{"dollarAlone", "$"},
        RejectCase{"trailingSpace", "1 "},
        RejectCase{"trailingTab", "1\t"},
        RejectCase{"point", "1.0"},
        RejectCase{"exponent", "1e3"},
        RejectCase{"spaceAfterSign", "- 5"},
        RejectCase{"leadingNewline", "\n5"},
        RejectCase{"hexDigitInDecimal", "1A"},
        RejectCase{"binaryTwo", "%102"},
        RejectCase{"octalEight", "&8"},
        RejectCase{"signAfterPrefix", "$-1"},
        RejectCase{"twoPrefixes", "0x$1"},
        RejectCase{"comma", "1,5"},
        RejectCase{"letters", "five"},
        RejectCase{"beyondLargest", "2147483648"},
        RejectCase{"beyondSmallest", "-2147483649"},
        RejectCase{"hexBeyond32Bits", "$80000000"},
        RejectCase{"wrapsTo64Bits", "18446744073709551617"},
        RejectCase{"hugeDigitRun", std::string(400, '9')}),
    testing_support::CaseName());

struct FloatCase {
    const char *name;
    std::string text;
    double expected;
    friend void PrintTo(const FloatCase &c, std::ostream *out) { *out << c.name; }
};

class StrToFloatAccepts : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StrToFloatAccepts, GivesTheValueUnderPointDecimal)
{
    const double value = StrToFloat(GetParam().text, TFormatSettings{'.', ','});
    // The bits are compared because == holds between 0.0 and -0.0, so the rows that expect a
    // negative zero would pass with the sign lost.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(GetParam().expected))
        << value;
}

// Blanks and control bytes are trimmed at both ends, unlike for whole numbers. Limits apply to the
// value, not to its parts: "0.000001e310" is 1e304 though its exponent alone is out of range, and
// a value too small becomes a zero of the same sign. 9007199254740993 is 2^53 + 1, halfway between
// the doubles 2^53 and 2^53 + 2, and goes to the one with the even last bit, 2^53.
INSTANTIATE_TEST_SUITE_P(Forms, StrToFloatAccepts,
    ::testing::Values(
        FloatCase{"integer", "10", 10.0},
        FloatCase{"fraction", "12.5", 12.5},
        FloatCase{"negative", "-3.25", -3.25},
        FloatCase{"positiveSign", "+3.25", 3.25},
        FloatCase{"negativeZero", "-0", -0.0},
        FloatCase{"pointFirst", ".5", 0.5},
        FloatCase{"pointLast", "5.", 5.0},
        FloatCase{"exponent", "1e3", 1000.0},
        FloatCase{"upperExponent", "1E3", 1000.0},
        FloatCase{"signedExponent", "25e-1", 2.5},
        FloatCase{"plusExponent", "2.5e+2", 250.0},
        FloatCase{"trimmedBlanks", " \t 7 \n", 7.0},
        FloatCase{"trimmedControlBytes", "\x01 8\x1f", 8.0},
        FloatCase{"largest", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        FloatCase{"smallestSubnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        FloatCase{"underflowsToZero", "1e-400", 0.0},
        FloatCase{"underflowsToNegativeZero", "-1e-400", -0.0},
        FloatCase{"hugeNegativeExponent", "1e-99999999999999999999", 0.0},
        FloatCase{"zeroWithHugeExponent", "0e99999999999999999999", 0.0},
        FloatCase{"smallMantissaLargeExponent", "0.000001e310", 1e304},
        FloatCase{"correctlyRoundedHalfway", "9007199254740993", 9007199254740992.0}),
    testing_support::CaseName());

class StrToFloatRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(StrToFloatRejects, WithTheUntrimmedText)
{
    const std::string &text = GetParam().text;
    // Trimming is for the conversion only: "  1x" is refused with its two leading blanks still
    // inside the quotes.
    EXPECT_EQ(messageOf([&] { StrToFloat(text, TFormatSettings{'.', ','}); }),
              "\"" + text + "\" is an invalid float");
}

// Spellings that the C library's strtod takes, such as "inf", "nan" and "0x1p3", are refused, and
// so is "$A", a form that whole numbers may use. The thousands separator is not skipped either, so
// "1,000" is an error and does not become 1000.
INSTANTIATE_TEST_SUITE_P(Forms, StrToFloatRejects,
    ::testing::Values(
        RejectCase{"empty", ""},
        RejectCase{"blanksOnly", "  "},
        RejectCase{"pointAlone", "."},
        RejectCase{"signAlone", "-"},
        RejectCase{"signAndPoint", "-."},
        RejectCase{"twoPoints", "1.2.3"},
        RejectCase{"exponentWithoutDigits", "1e"},
        RejectCase{"exponentSignWithoutDigits", "1e+"},
        RejectCase{"exponentWithoutMantissa", "e5"},
        RejectCase{"pointInExponent", "1e2.5"},
        RejectCase{"innerBlank", "1 2"},
        RejectCase{"blankAfterSign", "- 1"},
        RejectCase{"twoSigns", "+-1"},
        RejectCase{"infinity", "inf"},
        RejectCase{"infinityWord", "Infinity"},
        RejectCase{"notANumber", "nan"},
        RejectCase{"hexadecimal", "0x1p3"},
        RejectCase{"dollarHex", "$A"},
        RejectCase{"thousandsSeparator", "1,000"},
        RejectCase{"trailingLetter", "12a"},
        RejectCase{"leadingBlanksKeptInMessage", "  1x"}),
    testing_support::CaseName());

// Too large is a different failure from malformed, with its own exception type and wording.
// "2e308" lies just past the largest double, about 1.8e308, and the third text has an exponent
// that would itself overflow 64 bits.
TEST(StrToFloatRange, BeyondTheLargestDoubleIsAnOverflowNamingTheText)
{
    for (const std::string text : {"1e400", "-1e400", "1e99999999999999999999", "2e308"}) {
        EXPECT_EQ(messageOf<EOverflow>([&] { StrToFloat(text, TFormatSettings{}); }),
                  "\"" + text + "\" is too large for a floating-point number");
    }
}

struct LocaleCase {
    const char *name;
    TFormatSettings settings;
    std::string text;
    double expected; // NaN: refused as an invalid float
    friend void PrintTo(const LocaleCase &c, std::ostream *out) { *out << c.name; }
};

class StrToFloatUnderLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(StrToFloatUnderLocale, FollowsTheSeparators)
{
    const LocaleCase &c = GetParam();
    // NaN compares unequal to itself, so the marker for a refused row needs isnan; with == such
    // rows would end in the other branch.
    if (std::isnan(c.expected)) {
        EXPECT_EQ(messageOf([&] { StrToFloat(c.text, c.settings); }),
                  "\"" + c.text + "\" is an invalid float");
    } else {
        // Plain == is enough here, since no accepted row expects zero.
        EXPECT_EQ(StrToFloat(c.text, c.settings), c.expected);
    }
}

constexpr double refused = std::numeric_limits<double>::quiet_NaN();
constexpr TFormatSettings commaDecimal{',', '.'};
constexpr TFormatSettings commaBoth{',', ','};
constexpr TFormatSettings pointBoth{'.', '.'};
constexpr TFormatSettings spaceThousands{',', ' '};

// A thousands separator is refused, not skipped: with comma and point, "12.5" must fail and not
// read as 125. Where both separators are the same byte it serves as the decimal one, once: "3.75"
// reads, "3.7.5" does not. With a space as the thousands separator a leading blank is not trimmed,
// so " 5" fails, whereas " \t 7 \n" reads under point and comma.
INSTANTIATE_TEST_SUITE_P(Separators, StrToFloatUnderLocale,
    ::testing::Values(
        LocaleCase{"commaDecimalFraction", commaDecimal, "12,5", 12.5},
        LocaleCase{"commaDecimalRefusesPoint", commaDecimal, "12.5", refused},
        LocaleCase{"commaDecimalRefusesPointThousands", commaDecimal, "1.000", refused},
        LocaleCase{"commaDecimalSecondComma", commaDecimal, "1,2,3", refused},
        LocaleCase{"commaDecimalInteger", commaDecimal, "125", 125.0},
        LocaleCase{"equalSeparatorsAreAllowed", commaBoth, "3,75", 3.75},
        LocaleCase{"equalPointSeparators", pointBoth, "3.75", 3.75},
        LocaleCase{"equalPointSeparatorsTwice", pointBoth, "3.7.5", refused},
        LocaleCase{"spaceThousandsRefusesInnerSpace", spaceThousands, "1 000", refused},
        LocaleCase{"spaceThousandsRefusesPaddedText", spaceThousands, " 5", refused},
        LocaleCase{"spaceThousandsFraction", spaceThousands, "0,25", 0.25}),
    testing_support::CaseName());

} // namespace
