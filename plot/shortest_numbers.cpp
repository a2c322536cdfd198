// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/shortest_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace Unit1 {

namespace {

// printf's %.*e or %.*f: correctly rounded, in the "C" locale's digits
// (the program never sets another LC_NUMERIC).
std::string printed(double value, char conversion, int places)
{
    char format[] = "%.*e";
    format[3] = conversion;
    const int size = std::snprintf(nullptr, 0, format, places, value);
    std::string text(std::size_t(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, places, value);
    return text;
}

bool readsBack(const std::string &text, double value)
{
    return std::strtod(text.c_str(), nullptr) == value;
}

// The text with its last digit one higher, the carry taken along; none
// when the carry would reach the leading digit of a scientific form.
std::optional<std::string> nextUp(std::string text)
{
    const std::size_t exponent = text.find('e');
    std::size_t i = (exponent == std::string::npos ? text.size() : exponent);
    while (i-- > 0) {
        char &c = text[i];
        if (c == '.')
            continue;
        if (c < '0' || c > '9')
            break;
        if (c != '9') {
            ++c;
            return text;
        }
        c = '0';
    }
    if (exponent != std::string::npos)
        return std::nullopt;
    // 99.9 to 100.0, after the sign.
    text.insert(text.front() == '-' ? 1 : 0, 1, '1');
    return text;
}

// The decimal of `places` places nearest the value that reads back as it,
// if there is one. printf's is the nearest of all; only next to a power of
// two, where the values below are half as far apart as those above, can it
// miss below while the next one up reads back.
std::optional<std::string> closestAt(double value, char conversion, int places)
{
    std::string text = printed(value, conversion, places);
    if (readsBack(text, value))
        return text;
    int binaryExponent = 0;
    if (std::fabs(std::frexp(value, &binaryExponent)) != 0.5)
        return std::nullopt;
    if (std::fabs(std::strtod(text.c_str(), nullptr)) >= std::fabs(value))
        return std::nullopt;
    std::optional<std::string> up = nextUp(std::move(text));
    if (up && readsBack(*up, value))
        return up;
    return std::nullopt;
}

// The fewest places in [low, high] at which some decimal reads back (more
// places never lose that), and that decimal; high must be such a number.
std::string fewestPlaces(double value, char conversion, int low, int high)
{
    // Short texts are the common ones: the first few places one by one.
    for (const int linearEnd = std::min(high, low + 3); low < linearEnd; ++low) {
        if (std::optional<std::string> text = closestAt(value, conversion, low))
            return *text;
    }
    std::optional<std::string> best;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (std::optional<std::string> text = closestAt(value, conversion, middle)) {
            best = std::move(text);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (!best)
        best = closestAt(value, conversion, high);
    return best ? *best : printed(value, conversion, high);
}

std::string scientific(double value)
{
    // Seventeen digits always read back.
    return fewestPlaces(value, 'e', 0, 16);
}

// The fixed form: the fewest places after the point. A whole number needs
// none, and printf writes its every digit, as to_chars does.
std::string fixed(double value, const std::string &scientificText)
{
    if (value == std::floor(value))
        return printed(value, 'f', 0);
    // The places the scientific digits take, one fewer, and else a search.
    const std::size_t e = scientificText.find('e');
    const int exponent = std::atoi(scientificText.c_str() + e + 1);
    const std::size_t point = scientificText.find('.');
    const int digits = point == std::string::npos || point > e ? 1 : int(e - point);
    const int places = std::max(1, digits - 1 - exponent);
    if (std::optional<std::string> text = closestAt(value, 'f', places)) {
        if (!closestAt(value, 'f', places - 1))
            return *text;
    }
    // The smallest double has 1074 places.
    return fewestPlaces(value, 'f', 0, 1100);
}

// A whole number below 2^53, the common case, without the search: each
// of its digits counts, and its scientific form drops the trailing zeros.
std::string wholeNumberText(double value, std::chars_format format)
{
    const auto whole = static_cast<std::int64_t>(value);
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, whole < 0 ? -whole : whole);
    (void)error;
    const std::string sign = std::signbit(value) ? "-" : "";
    const std::string fixedText = sign + std::string(digits, end);
    if (format == std::chars_format::fixed)
        return fixedText;
    const auto count = std::size_t(end - digits);
    std::size_t significant = count;
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    std::string scientificText = sign + digits[0];
    if (significant > 1)
        scientificText += '.' + std::string(digits + 1, significant - 1);
    const std::size_t exponent = count - 1;
    scientificText += exponent < 10 ? "e+0" : "e+";
    scientificText += std::to_string(exponent);
    if (format == std::chars_format::scientific)
        return scientificText;
    return fixedText.size() <= scientificText.size() ? fixedText : scientificText;
}

} // namespace

std::string shortestTextByPrintf(double value, std::chars_format format)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return wholeNumberText(value, format);
    const std::string scientificText = scientific(value);
    if (format == std::chars_format::scientific)
        return scientificText;
    if (format == std::chars_format::fixed)
        return fixed(value, scientificText);
    // Plain: the fixed form unless the scientific one is shorter. The fixed
    // one is at least as long as its whole digits, or as "0.0..." down to
    // the first digit; found only when that could be short enough.
    const std::size_t e = scientificText.find('e');
    const int exponent = std::atoi(scientificText.c_str() + e + 1);
    const std::size_t least = (value < 0 ? 1 : 0) + (exponent >= 0 ? std::size_t(exponent) + 1 : std::size_t(1 - exponent) + 1);
    if (least > scientificText.size())
        return scientificText;
    std::string fixedText = fixed(value, scientificText);
    return fixedText.size() <= scientificText.size() ? fixedText : scientificText;
}

std::string shortestText(double value, std::chars_format format)
{
#ifdef __wasm__
    return shortestTextByPrintf(value, format);
#else
    char buffer[400];
    const auto [end, error] = format == std::chars_format{} ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                            : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return error == std::errc() ? std::string(buffer, end) : std::string("nan");
#endif
}

} // namespace Unit1
