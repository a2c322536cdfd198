// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The separators in use, and the rule every platform's reading follows.
#include "plot/format_settings.h"

namespace Unit1 {

TFormatSettings DefaultFormatSettings;

namespace {

bool oneByte(std::string_view text)
{
    return text.size() == 1 && text.front() != '\0';
}

} // namespace

TFormatSettings separatorsFrom(std::string_view decimal, std::string_view thousands)
{
    TFormatSettings settings;
    if (oneByte(decimal))
        settings.DecimalSeparator = decimal.front();
    // A locale without grouping has no separator; keep the fallback.
    if (oneByte(thousands))
        settings.ThousandSeparator = thousands.front();
    // A separator of several bytes (Arabic's U+066B and U+066C, a no-break
    // space) cannot be matched byte by byte, and its first byte is shared
    // with other characters: its fallback stands in, or the other fallback
    // where the one-byte separator beside it already holds that one.
    if (decimal.size() > 1 && settings.DecimalSeparator == settings.ThousandSeparator)
        settings.DecimalSeparator = ',';
    if (thousands.size() > 1 && settings.ThousandSeparator == settings.DecimalSeparator)
        settings.ThousandSeparator = '.';
    return settings;
}

} // namespace Unit1
