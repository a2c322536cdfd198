// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The shortest text that reads back as a double, as std::to_chars writes it
// without a precision: in its plain form (fixed or scientific, whichever is
// shorter, fixed on a tie), or in the format asked for.
#pragma once

#include <charconv>
#include <string>

namespace Unit1 {

// "inf", "-inf", "nan" or "-nan" for what is not finite.
std::string shortestText(double value, std::chars_format format = std::chars_format{});

// The same found with the C library's exact printf and strtod. The web
// page's module uses it: libc++'s to_chars carries 100 KB of tables for its
// fixed format, more than a third of the module.
std::string shortestTextByPrintf(double value, std::chars_format format = std::chars_format{});

} // namespace Unit1
