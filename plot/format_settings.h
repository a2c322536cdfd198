// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The two number separators of the user's locale, read once at start-up.
#pragma once

namespace Unit1 {

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

// The separators every conversion of the point list uses. Holds the fallbacks
// until start-up stores the locale's own.
extern TFormatSettings DefaultFormatSettings;

// The first byte of the decimal point and of the thousands separator of the
// user's default locale (as named by the environment); "." and "," where the
// locale cannot be had or a setting is empty. Reads no process-wide locale
// state, so it gives the same answer before and after the toolkit calls
// setlocale.
TFormatSettings readLocaleFormatSettings();

} // namespace Unit1
