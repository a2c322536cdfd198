// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Point list input: the count and the coordinate scanner.
#include "plot/unit1.h"

#include "plot/coordinate_tokens.h"

#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/number_conversion.h"

#include <algorithm>
#include <limits>

namespace Unit1 {

std::int32_t scanToken(std::string_view text, std::int32_t length, std::int32_t pos, std::string *token)
{
    while (pos <= length && text[std::size_t(pos) - 1] != ' ') {
        if (token && text[std::size_t(pos) - 1] != ',')
            *token += text[std::size_t(pos) - 1];
        ++pos;
    }
    return pos;
}

void getCoords(PlotterState &state, std::string_view countText, std::string_view coordinatesText)
{
    const std::int32_t count = StrToInt(countText);
    // The table has room for maxPoints; refuse more before anything changes.
    if (count > maxPoints) {
        throw EConvertError(std::to_string(count) + " points are more than the " +
                            std::to_string(maxPoints) + " that can be plotted");
    }
    state.pointCount = count;

    state.coordsText.assign(coordinatesText);
    state.charPos = 1;
    state.pointIndex = 0;
    state.tokenCount = 0;
    // An edit field holds far less; the clamp only keeps the position counters
    // from wrapping.
    state.textLength = static_cast<std::int32_t>(
        std::min<std::size_t>(state.coordsText.size(), std::numeric_limits<std::int32_t>::max() - maxPoints * 2));

    while (state.pointIndex < state.pointCount) {
        state.tokenText.clear();
        state.charPos = scanToken(state.coordsText, state.textLength, state.charPos, &state.tokenText);
        ++state.tokenCount;
        if (state.tokenCount % 2 == 0) {
            state.yCoords[state.pointIndex] = StrToInt(state.tokenText);
            ++state.pointIndex;
        } else {
            state.xCoords[state.pointIndex] = StrToFloat(state.tokenText, DefaultFormatSettings);
        }
        ++state.charPos; // over the separating space
    }
}

} // namespace Unit1
