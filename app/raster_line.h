// The pixels of a one-pixel line between two integer points, clipped to a
// rectangle before any pixel is visited, so a line that runs far outside the
// picture costs no more than its visible part.
#pragma once

#include <algorithm>
#include <cstdint>

namespace raster {

// Step i of n (n = the longer of the two extents) sits at major + i and at
// minor + round(i * minorExtent / n), halves rounded away from the start.
// The end point itself (step n) is left out, so consecutive lines join
// without drawing their shared pixel twice. A zero-length line has no pixel.
template <typename PlotPixel>
void forEachLinePixel(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY,
                      std::int32_t width, std::int32_t height, PlotPixel &&plot)
{
    __extension__ using Wide = __int128; // products of two 33-bit values
    if (width <= 0 || height <= 0)
        return;

    const std::int64_t dx = std::int64_t{toX} - fromX;
    const std::int64_t dy = std::int64_t{toY} - fromY;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t n = majorDelta < 0 ? -majorDelta : majorDelta;
    if (n == 0)
        return;
    const std::int64_t m = minorDelta < 0 ? -minorDelta : minorDelta;
    const int majorStep = majorDelta < 0 ? -1 : 1;
    const int minorStep = minorDelta < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? fromX : fromY;
    const std::int64_t minor0 = xMajor ? fromY : fromX;
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;

    // Steps whose major coordinate lies inside [0, majorLimit).
    std::int64_t first = 0;
    std::int64_t last = n - 1;
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }

    // Minor offsets k (0 <= k <= m) whose coordinate lies inside [0, minorLimit).
    const std::int64_t lowOffset = minorStep > 0 ? -minor0 : minor0 - (minorLimit - 1);
    const std::int64_t highOffset = minorStep > 0 ? minorLimit - 1 - minor0 : minor0;
    if (m == 0) {
        if (lowOffset > 0 || highOffset < 0)
            return;
    } else {
        // offset(i) >= k  <=>  i >= ceil((2nk - n) / 2m);
        // offset(i) <= k  <=>  i <= ceil((2nk + n) / 2m) - 1.
        const auto ceilDiv = [](Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
        const Wide twoN = Wide{2} * n;
        const Wide twoM = Wide{2} * m;
        const Wide fromLow = ceilDiv(twoN * lowOffset - n, twoM);
        const Wide toHigh = ceilDiv(twoN * highOffset + n, twoM) - 1;
        first = static_cast<std::int64_t>(std::max<Wide>(first, fromLow));
        last = static_cast<std::int64_t>(std::min<Wide>(last, toHigh));
    }
    if (first > last)
        return;

    // Bresenham from step `first`: offset = floor((2 i m + n) / 2n), kept
    // as quotient and remainder.
    const std::int64_t twoN = 2 * n;
    const Wide start = Wide{2} * first * m + n;
    std::int64_t offset = static_cast<std::int64_t>(start / twoN);
    std::int64_t remainder = static_cast<std::int64_t>(start % twoN);
    std::int64_t majorPos = major0 + majorStep * first;
    for (std::int64_t i = first; i <= last; ++i) {
        const auto minorPos = static_cast<std::int32_t>(minor0 + minorStep * offset);
        if (xMajor)
            plot(static_cast<std::int32_t>(majorPos), minorPos);
        else
            plot(minorPos, static_cast<std::int32_t>(majorPos));
        majorPos += majorStep;
        remainder += 2 * m;
        if (remainder >= twoN) {
            remainder -= twoN;
            ++offset;
        }
    }
}

} // namespace raster
