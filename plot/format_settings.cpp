// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The separators in use, and the rule every platform's reading follows.
#include "plot/format_settings.h"

namespace Unit1 {

TFormatSettings DefaultFormatSettings;

TFormatSettings separatorsFrom(std::string_view decimal, std::string_view thousands)
{
    TFormatSettings settings;
    if (!decimal.empty() && decimal.front() != '\0')
        settings.DecimalSeparator = decimal.front();
    // A locale without grouping has no separator; keep the fallback.
    if (!thousands.empty() && thousands.front() != '\0')
        settings.ThousandSeparator = thousands.front();
    return settings;
}

} // namespace Unit1
