// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/kept_numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Unit1 {

std::optional<double> keptNumberOf(std::string_view text)
{
    double value = 0;
    const char *const end = text.data() + text.size();
    // Only what to_chars writes: no sign but '-', no spaces, finite.
    if (text.empty() || text.front() == '+')
        return std::nullopt;
#ifdef __wasm__
    // libc++ 16 has no from_chars for double: strtod, on the characters
    // from_chars's general format takes alone (no space, no hex, no words).
    if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    const std::string digits(text);
    char *stop = nullptr;
    errno = 0;
    value = std::strtod(digits.c_str(), &stop);
    if (stop != digits.c_str() + digits.size() || !std::isfinite(value) || (value == 0 && errno == ERANGE))
        return std::nullopt;
    (void)end;
#else
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
#endif
    return value;
}

} // namespace Unit1
