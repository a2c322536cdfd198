// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The two digit routines of libc++'s number formatting that print a double
// to a given precision, made by the C library's printf instead. libc++'s
// own come with 100 KB of power-of-ten tables, carried in the module
// because its shortest formatting (std::to_chars) may call the fixed one,
// for a whole number beyond 2^53, to print its exact digits. The standard
// defines both as printf does ("%.*f", "%.*e" in the C locale), and
// wasi-libc's printf prints every digit exactly; the caller has written the
// sign and passes a value that is neither negative nor infinite nor NaN.
// Defined here, with the two digit writers the library keeps beside them
// (its float formatting uses those), the linker takes them before the
// library's.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

std::to_chars_result printed(char *first, char *last, const char *format, std::uint32_t precision, double value)
{
    // printf's precision is an int; a longer one is more than any buffer.
    if (precision > 100000)
        return {last, std::errc::value_too_large};
    const int length = std::snprintf(nullptr, 0, format, int(precision), value);
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    // printf ends with a NUL, which is not the caller's: printed apart.
    std::string digits(std::size_t(length) + 1, '\0');
    std::snprintf(digits.data(), digits.size(), format, int(precision), value);
    std::memcpy(first, digits.data(), std::size_t(length));
    char *const end = first + length;
    return {end, std::errc{}};
}

} // namespace

namespace std {
inline namespace __2 {

to_chars_result __d2fixed_buffered_n(char *first, char *last, double value, uint32_t precision);
to_chars_result __d2exp_buffered_n(char *first, char *last, double value, uint32_t precision);
void __append_n_digits(uint32_t length, uint32_t digits, char *result);
void __append_nine_digits(uint32_t digits, char *result);

// The `length` decimal digits of digits (which has that many), first the
// most significant.
void __append_n_digits(uint32_t length, uint32_t digits, char *result)
{
    for (uint32_t i = length; i > 0; --i) {
        result[i - 1] = char('0' + digits % 10);
        digits /= 10;
    }
}

// The last nine decimal digits of digits, zeros in front.
void __append_nine_digits(uint32_t digits, char *result)
{
    __append_n_digits(9, digits, result);
}

to_chars_result __d2fixed_buffered_n(char *first, char *last, double value, uint32_t precision)
{
    return printed(first, last, "%.*f", precision, value);
}

to_chars_result __d2exp_buffered_n(char *first, char *last, double value, uint32_t precision)
{
    return printed(first, last, "%.*e", precision, value);
}

} // namespace __2
} // namespace std
