// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The two number separators of the user's locale, read once at start-up.
#pragma once

#include <string_view>

namespace Unit1 {

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

// The separators every conversion of the point list uses. Holds the fallbacks
// until start-up stores the locale's own.
extern TFormatSettings DefaultFormatSettings;

// The decimal point and the thousands separator of the user's default
// locale, by the rule of separatorsFrom; "." and "," where the locale cannot
// be had. Reads no process-wide locale state, so it gives the same answer
// before and after the toolkit calls setlocale.
//
// One implementation per platform, each in its own file: POSIX reads the
// locale the environment names, Windows the user's default locale. A macOS
// one must read the user's preferred locale from the system
// (CFLocaleCopyCurrent and its decimal and grouping separators), because a
// program started from the desktop gets no LANG or LC_* through its
// environment there.
TFormatSettings readLocaleFormatSettings();

// The settings for these separator texts (UTF-8): a separator of one byte
// is that byte, an empty one "." for the decimal point and "," for the
// thousands. One of several bytes takes the same fallback, unless the other
// separator already is that byte: then it takes the other fallback, so that
// the two stay apart.
TFormatSettings separatorsFrom(std::string_view decimal, std::string_view thousands);

} // namespace Unit1
