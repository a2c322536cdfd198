// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// The user's separators on POSIX systems, through newlocale for the numeric
// category alone: a named std::locale would load all twelve categories,
// several times the work, and this runs on every start.
#include "plot/format_settings.h"

#include <langinfo.h>
#include <locale.h>

namespace Unit1 {

TFormatSettings readLocaleFormatSettings()
{
    // "" names the locale the environment chooses (LC_ALL, LC_NUMERIC, LANG),
    // without touching the process's own.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return {}; // the environment names a locale this system lacks
    const char *decimal = nl_langinfo_l(RADIXCHAR, user);
    const char *thousands = nl_langinfo_l(THOUSEP, user);
    const TFormatSettings settings = separatorsFrom(decimal ? decimal : "", thousands ? thousands : "");
    freelocale(user);
    return settings;
}

} // namespace Unit1
