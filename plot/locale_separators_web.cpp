// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// In a web page the separators are the browser's, which only the page can
// ask for: it hands them to separatorsFrom, the rule every platform follows.
// Until then, the fallbacks.
#include "plot/format_settings.h"

namespace Unit1 {

TFormatSettings readLocaleFormatSettings()
{
    return {};
}

} // namespace Unit1
