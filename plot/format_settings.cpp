// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Reading the locale's separators with POSIX newlocale for the numeric
// category alone: a named std::locale would load all twelve categories,
// several times the work, and this runs on every start.
#include "plot/format_settings.h"

#include <langinfo.h>
#include <locale.h>

namespace Unit1 {

TFormatSettings DefaultFormatSettings;

TFormatSettings readLocaleFormatSettings()
{
    TFormatSettings settings;
    // "" names the locale the environment chooses (LC_ALL, LC_NUMERIC, LANG),
    // without touching the process's own.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return settings; // the environment names a locale this system lacks
    if (const char *decimal = nl_langinfo_l(RADIXCHAR, user); decimal && *decimal != '\0')
        settings.DecimalSeparator = *decimal;
    // A locale without grouping has no separator; keep the fallback.
    if (const char *thousands = nl_langinfo_l(THOUSEP, user); thousands && *thousands != '\0')
        settings.ThousandSeparator = *thousands;
    freelocale(user);
    return settings;
}

} // namespace Unit1
