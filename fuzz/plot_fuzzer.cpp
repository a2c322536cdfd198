// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Drives the conversions and the whole plot command with arbitrary texts. The
// input's first line is the count, the rest the coordinates; its first byte
// also picks the separators. Only the plotter's own errors may leave a call,
// and no click may issue more calls than its segments allow.
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/number_conversion.h"
#include "plot/unit1.h"

#include "support/null_area.h"
#include "support/recording_canvas.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr Unit1::TFormatSettings separatorChoices[] = {
    {'.', ','}, {',', '.'}, {',', ','}, {'.', '.'}, {',', ' '},
};

void convertAlone(std::string_view text, const Unit1::TFormatSettings &settings)
{
    try {
        Unit1::StrToInt(text);
    } catch (const Unit1::EConvertError &) {
    }
    try {
        Unit1::StrToFloat(text, settings);
    } catch (const Unit1::EConvertError &) {
    } catch (const Unit1::EOverflow &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    Unit1::DefaultFormatSettings = separatorChoices[data[0] % std::size(separatorChoices)];

    const std::size_t newline = input.find('\n');
    const std::string_view countText = input.substr(0, newline);
    const std::string_view coordinatesText = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    convertAlone(countText, Unit1::DefaultFormatSettings);
    convertAlone(coordinatesText, Unit1::DefaultFormatSettings);

    testing_support::NullArea area;
    try {
        Unit1::Button1Click(area, countText, coordinatesText);
    } catch (const Unit1::EConvertError &) {
    } catch (const Unit1::EMathError &) {
    }
    constexpr std::int64_t mostCalls = 1 + (Unit1::maxPoints - 3) * std::int64_t{testing_support::callsPerSegment};
    if (area.canvas.calls < 1 || area.canvas.calls > mostCalls)
        std::abort();
    if (Unit1::pointCount > Unit1::maxPoints)
        std::abort();
    return 0;
}
