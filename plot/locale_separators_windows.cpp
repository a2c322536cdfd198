// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The user's separators on Windows: the user's default locale, asked through
// GetLocaleInfoEx, its UTF-16 answer turned into UTF-8.
#include "plot/format_settings.h"

#include <windows.h>

#include <string>

namespace Unit1 {

namespace {

// The setting as UTF-8; empty if the system has none or cannot tell.
std::string localeSetting(LCTYPE setting)
{
    wchar_t wide[LOCALE_NAME_MAX_LENGTH] = {};
    const int units = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, wide, LOCALE_NAME_MAX_LENGTH);
    if (units <= 1)
        return {};
    char utf8[4 * LOCALE_NAME_MAX_LENGTH] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    return bytes > 1 ? std::string(utf8, static_cast<std::size_t>(bytes - 1)) : std::string();
}

} // namespace

TFormatSettings readLocaleFormatSettings()
{
    return separatorsFrom(localeSetting(LOCALE_SDECIMAL), localeSetting(LOCALE_STHOUSAND));
}

} // namespace Unit1
