// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Text to number, by the rules of the point list: whole numbers with optional
// base prefixes, and decimal floating-point numbers under the locale's
// separators.
#pragma once

#include "plot/format_settings.h"

#include <cstdint>
#include <string_view>

namespace Unit1 {

// Leading spaces or tabs, at most one sign, an optional base prefix ("$", "x",
// "X", "0x", "0X" hexadecimal; "%" binary; "&" octal), then one or more digits
// of that base and nothing else. The value must fit 32 bits. Throws
// EConvertError "\"<text>\" is an invalid integer".
std::int32_t StrToInt(std::string_view text);

// Optional sign, digits with at most one decimal point (the first decimal
// separator) and at least one digit, optional exponent; bytes up to 0x20 are
// trimmed from both ends. A text holding the thousands separator (when it
// differs from the decimal one), or a "." under another decimal separator, is
// refused. The result is correctly rounded. Throws EConvertError
// "\"<text>\" is an invalid float", or EOverflow for a number beyond the
// largest double.
double StrToFloat(std::string_view text, const TFormatSettings &settings);

} // namespace Unit1
