// Reading the locale's separators through the C++ library's numpunct facet.
#include "plot/format_settings.h"

#include <locale>
#include <stdexcept>

namespace Unit1 {

TFormatSettings DefaultFormatSettings;

TFormatSettings readLocaleFormatSettings()
{
    TFormatSettings settings;
    try {
        const std::locale user("");
        const auto &punct = std::use_facet<std::numpunct<char>>(user);
        if (const char decimal = punct.decimal_point(); decimal != '\0')
            settings.DecimalSeparator = decimal;
        // A locale without grouping reports no separator; keep the fallback.
        if (const char thousands = punct.thousands_sep(); thousands != '\0')
            settings.ThousandSeparator = thousands;
    } catch (const std::runtime_error &) {
        // The environment names a locale this system does not have.
    }
    return settings;
}

} // namespace Unit1
