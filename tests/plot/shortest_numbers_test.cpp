// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The shortest texts found with printf and strtod, as the web page's module
// finds them, are to_chars's, byte for byte, in each of its three forms: on
// random doubles of every size, on short decimals, and where the search
// could go wrong (next to powers of two, at the ends of the range, on whole
// numbers too large for every digit to count).
#include "plot/shortest_numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string toChars(double value, std::chars_format format)
{
    char buffer[400];
    const auto [end, error] = format == std::chars_format{} ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                            : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return error == std::errc() ? std::string(buffer, end) : std::string("<error>");
}

int differences(const std::vector<double> &values)
{
    int count = 0;
    for (const double value : values) {
        for (const auto format : {std::chars_format{}, std::chars_format::fixed, std::chars_format::scientific}) {
            const std::string expected = toChars(value, format);
            const std::string found = Unit1::shortestTextByPrintf(value, format);
            if (found != expected && ++count <= 10)
                ADD_FAILURE() << expected << " (format " << int(format) << "), found " << found;
        }
    }
    return count;
}

TEST(ShortestTextByPrintf, IsToCharsOnRandomDoublesOfEverySize)
{
    std::mt19937_64 random(20260103);
    std::vector<double> values;
    while (values.size() < 60000) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    EXPECT_EQ(differences(values), 0);
}

TEST(ShortestTextByPrintf, IsToCharsOnShortDecimalsAndWholeNumbers)
{
    std::mt19937_64 random(7);
    std::vector<double> values;
    for (int i = 0; i < 30000; ++i) {
        const auto digits = double(random() % 100000);
        const int places = int(random() % 12);
        values.push_back(digits / std::pow(10.0, places));
        values.push_back(-digits * std::pow(10.0, places));
    }
    for (std::int64_t whole = -2000; whole <= 2000; ++whole)
        values.push_back(double(whole));
    EXPECT_EQ(differences(values), 0);
}

TEST(ShortestTextByPrintf, IsToCharsWhereTheSearchCouldGoWrong)
{
    std::vector<double> values = {0.0, -0.0, DBL_MIN, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 5e-324, 1e16, 1e15, 1e21, 1e22,
                                  1e23, 9007199254740992.0, 9007199254740993.0, 0.1, 0.3, 2.0 / 3, 1e-5, 1e-4, 123456.0,
                                  1e5, 1e4};
    // Powers of two and their neighbours, where the gap below is half the
    // gap above.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        for (const double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)})
            values.push_back(value), values.push_back(-value);
    }
    // Whole numbers past 2^53, where the shortest digits are not all of them.
    for (double value = 9007199254740992.0; value < 1e23; value *= 1.37)
        values.push_back(std::floor(value));
    EXPECT_EQ(differences(values), 0);
}

TEST(ShortestTextByPrintf, NamesWhatIsNotFinite)
{
    EXPECT_EQ(Unit1::shortestTextByPrintf(HUGE_VAL), "inf");
    EXPECT_EQ(Unit1::shortestTextByPrintf(-HUGE_VAL), "-inf");
    EXPECT_EQ(Unit1::shortestTextByPrintf(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(Unit1::shortestTextByPrintf(HUGE_VAL), toChars(HUGE_VAL, {}));
}

} // namespace
