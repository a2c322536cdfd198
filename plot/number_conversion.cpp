// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The grammars are checked here byte by byte; std::from_chars then turns the
// checked digits into a value. from_chars alone is too lenient (it takes "inf"
// and "nan", and stops early at "1e" or "1.2.3" without an error), and it
// needs no process locale, which the GUI toolkit changes at start-up.
#include "plot/number_conversion.h"

#include "plot/errors.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Unit1 {

namespace {

[[noreturn]] void throwInvalidInteger(std::string_view text)
{
    throwQuoting<EConvertError>(text, " is an invalid integer");
}

[[noreturn]] void throwInvalidFloat(std::string_view text)
{
    throwQuoting<EConvertError>(text, " is an invalid float");
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits a base prefix off the front of rest and returns the base it names.
int takeBasePrefix(std::string_view &rest)
{
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        return 16;
    }
    if (rest.empty())
        return 10;
    switch (rest.front()) {
    case '$':
    case 'x':
    case 'X':
        rest.remove_prefix(1);
        return 16;
    case '%':
        rest.remove_prefix(1);
        return 2;
    case '&':
        rest.remove_prefix(1);
        return 8;
    default:
        return 10;
    }
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    const int base = takeBasePrefix(rest);
    // from_chars into an unsigned type takes digits only: no sign, no prefix,
    // no blank, so an empty or foreign run is refused here.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    if (error != std::errc{} || end != rest.data() + rest.size())
        throwInvalidInteger(text);

    constexpr std::uint64_t maxPositive = std::numeric_limits<std::int32_t>::max();
    if (magnitude > maxPositive + (negative ? 1 : 0))
        throwInvalidInteger(text);
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

namespace {

// A decimal number that passed the grammar, rewritten for from_chars with "."
// as its point and without a "+" sign.
struct CheckedDecimal {
    std::string normalized;
    bool negative = false;
    // Decimal exponent of the first non-zero digit, saturated; meaningful only
    // when the number is not zero.
    std::int64_t leadingExponent = 0;
};

constexpr std::int64_t exponentLimit = 1'000'000'000;

bool checkDecimal(std::string_view text, std::size_t pointIndex, CheckedDecimal &out)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 0x20)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20)
        --last;

    std::size_t i = first;
    std::string &digits = out.normalized;
    if (i < last && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        if (out.negative)
            digits += '-';
        ++i;
    }

    std::int64_t integerDigits = 0;
    std::int64_t firstNonZero = -1; // index among all mantissa digits
    std::int64_t mantissaDigits = 0;
    bool seenPoint = false;
    for (; i < last; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            if (c != '0' && firstNonZero < 0)
                firstNonZero = mantissaDigits;
            ++mantissaDigits;
            if (!seenPoint)
                ++integerDigits;
            digits += c;
        } else if (i == pointIndex && !seenPoint) {
            seenPoint = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;

    std::int64_t exponent = 0;
    if (i < last && (text[i] == 'e' || text[i] == 'E')) {
        digits += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < last && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            digits += text[i];
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < last && isDigit(text[i]); ++i) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), exponentLimit);
            digits += text[i];
        }
        if (i == exponentStart)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != last)
        return false;

    if (firstNonZero >= 0)
        out.leadingExponent = exponent + (integerDigits - 1 - firstNonZero);
    return true;
}

} // namespace

double StrToFloat(std::string_view text, const TFormatSettings &settings)
{
    const char decimal = settings.DecimalSeparator;
    const char thousands = settings.ThousandSeparator;
    if (thousands != decimal && text.find(thousands) != std::string_view::npos)
        throwInvalidFloat(text);
    if (decimal != '.' && text.find('.') != std::string_view::npos)
        throwInvalidFloat(text);

    CheckedDecimal number;
    if (!checkDecimal(text, text.find(decimal), number))
        throwInvalidFloat(text);

    const std::string &digits = number.normalized;
    double value = 0.0;
#ifdef __wasm__
    // libc++ 16 has no from_chars for double; wasi-libc's strtod rounds
    // correctly and knows no locale but C's, which the digits are written in.
    char *stop = nullptr;
    errno = 0;
    value = std::strtod(digits.c_str(), &stop);
    const char *const end = stop;
    const std::errc error = std::isinf(value)                 ? std::errc::result_out_of_range
                            : value == 0.0 && errno == ERANGE ? std::errc::result_out_of_range
                                                              : std::errc{};
#else
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
#endif
    if (error == std::errc::result_out_of_range) {
        // from_chars reports both overflow and underflow to zero this way and
        // leaves the value alone. The two lie hundreds of decades apart, so the
        // position of the leading digit tells which.
        if (number.leadingExponent > 0)
            throwQuoting<EOverflow>(text, " is too large for a floating-point number");
        return number.negative ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != digits.data() + digits.size())
        throwInvalidFloat(text);
    return value;
}

} // namespace Unit1
