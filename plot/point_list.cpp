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

std::int32_t pointCount = 0;
std::array<double, maxPoints> xCoords{};
std::array<double, maxPoints> yCoords{};

std::string coordsText;
std::string tokenText;
std::int32_t charPos = 0;
std::int32_t pointIndex = 0;
std::int32_t tokenCount = 0;
std::int32_t textLength = 0;

std::int32_t scanToken(std::string_view text, std::int32_t length, std::int32_t pos, std::string *token)
{
    while (pos <= length && text[std::size_t(pos) - 1] != ' ') {
        if (token && text[std::size_t(pos) - 1] != ',')
            *token += text[std::size_t(pos) - 1];
        ++pos;
    }
    return pos;
}

void getCoords(std::string_view countText, std::string_view coordinatesText)
{
    const std::int32_t count = StrToInt(countText);
    // The table has room for maxPoints; refuse more before anything changes.
    if (count > maxPoints) {
        throw EConvertError(std::to_string(count) + " points are more than the " +
                            std::to_string(maxPoints) + " that can be plotted");
    }
    pointCount = count;

    coordsText.assign(coordinatesText);
    charPos = 1;
    pointIndex = 0;
    tokenCount = 0;
    // An edit field holds far less; the clamp only keeps the position counters
    // from wrapping.
    textLength = static_cast<std::int32_t>(
        std::min<std::size_t>(coordsText.size(), std::numeric_limits<std::int32_t>::max() - maxPoints * 2));

    while (pointIndex < pointCount) {
        tokenText.clear();
        charPos = scanToken(coordsText, textLength, charPos, &tokenText);
        ++tokenCount;
        if (tokenCount % 2 == 0) {
            yCoords[pointIndex] = StrToInt(tokenText);
            ++pointIndex;
        } else {
            xCoords[pointIndex] = StrToFloat(tokenText, DefaultFormatSettings);
        }
        ++charPos; // over the separating space
    }
}

} // namespace Unit1
