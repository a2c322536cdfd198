// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The floating-point conversion against the C library's strtod in the "C"
// locale, over many generated texts of the accepted grammar: the two must
// agree bit for bit, and strtod's overflow must be ours.
#include "plot/errors.h"
#include "plot/number_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

namespace {

// The C runtime's strtod in the "C" locale, whatever the process's locale:
// POSIX's locale_t, or the Windows runtime's _locale_t.
class CLocale {
public:
#ifdef _WIN32
    CLocale() : handle_(_create_locale(LC_ALL, "C")) {}
    ~CLocale() { _free_locale(handle_); }
    double strtod(const char *text) const { return _strtod_l(text, nullptr, handle_); }
#else
    CLocale() : handle_(newlocale(LC_ALL_MASK, "C", nullptr)) {}
    ~CLocale() { freelocale(handle_); }
    double strtod(const char *text) const { return strtod_l(text, nullptr, handle_); }
#endif
    CLocale(const CLocale &) = delete;
    CLocale &operator=(const CLocale &) = delete;

private:
#ifdef _WIN32
    _locale_t handle_;
#else
    locale_t handle_;
#endif
};

// Texts of the grammar, weighted towards the hard cases of decimal to binary
// conversion: long mantissas, values near halfway between two doubles,
// subnormals, and exponents at and beyond the range.
class GrammarTexts {
public:
    explicit GrammarTexts(std::uint32_t stream) : random_(stream) {}

    std::string next()
    {
        switch (pick(6)) {
        case 0:
            return decimal(pick(4) + 1, pick(4), exponent(30));
        case 1:
            return decimal(pick(40) + 1, pick(40), exponent(330));
        case 2:
            return nearHalfway();
        case 3:
            return decimal(pick(20) + 1, pick(20), std::to_string(-(300 + pick(60))));
        case 4:
            return decimal(1 + pick(3), pick(25), std::to_string(290 + pick(30)));
        default:
            return decimal(pick(800) + 1, pick(800), exponent(400));
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string digits(int count)
    {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += static_cast<char>('0' + pick(10));
        return out;
    }

    std::string exponent(int range)
    {
        if (pick(3) == 0)
            return {};
        return std::to_string(pick(2 * range + 1) - range);
    }

    std::string decimal(int integerDigits, int fractionDigits, const std::string &exp)
    {
        std::string out;
        if (const int sign = pick(3); sign == 1)
            out += '-';
        else if (sign == 2)
            out += '+';
        out += digits(integerDigits);
        if (fractionDigits > 0 || pick(4) == 0) {
            out += '.';
            out += digits(fractionDigits);
        }
        if (!exp.empty()) {
            out += pick(2) ? 'e' : 'E';
            if (exp.front() != '-' && pick(2))
                out += '+';
            out += exp;
        }
        return out;
    }

    // The exact midpoint between two neighbouring doubles, written out in
    // full, then nudged up or down in its last digit or left alone.
    std::string nearHalfway()
    {
        const double base = std::ldexp(1.0 + pick(1 << 20) / double(1 << 20), pick(200) - 100);
        const double up = std::nextafter(base, INFINITY);
        // The midpoint has at most 54 significant bits; 60 decimals of
        // precision print it exactly.
        char buffer[128];
        const long double mid = (static_cast<long double>(base) + up) / 2;
        std::snprintf(buffer, sizeof buffer, "%.60Le", mid);
        std::string text = buffer;
        const auto e = text.find('e');
        const int nudge = pick(3);
        if (nudge != 0) {
            char &last = text[e - 1];
            if (nudge == 1 && last < '9')
                ++last;
            else if (nudge == 2 && last > '0')
                --last;
        }
        return text;
    }

    std::mt19937 random_;
};

TEST(StrToFloatDifferential, AgreesWithStrtodBitForBit)
{
    const CLocale c;
    GrammarTexts texts(20261221);
    int overflows = 0, subnormals = 0;
    for (int i = 0; i < 60000; ++i) {
        const std::string text = texts.next();
        errno = 0;
        const double expected = c.strtod(text.c_str());
        const bool overflow = errno == ERANGE && std::isinf(expected);
        try {
            const double value = Unit1::StrToFloat(text, Unit1::TFormatSettings{'.', ','});
            ASSERT_FALSE(overflow) << text << " should overflow";
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                << text << ": " << value << " against " << expected;
            if (value != 0 && std::fpclassify(value) == FP_SUBNORMAL)
                ++subnormals;
        } catch (const Unit1::EOverflow &) {
            ASSERT_TRUE(overflow) << text << " overflowed but strtod gives " << expected;
            ++overflows;
        }
    }
    // The generator must reach the edges it is meant to test.
    EXPECT_GT(overflows, 100);
    EXPECT_GT(subnormals, 100);
}

} // namespace
