// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The pixels of a one-pixel line between two integer points, clipped to a
// rectangle before any pixel is visited, so a line that runs far outside the
// picture costs no more than its visible part.
#pragma once

#include <algorithm>
#include <cstdint>

namespace raster {

namespace detail {

// A line walked along its longer ("major") axis: step i of n sits at
// major0 + majorStep * i and at minor0 + minorStep * round(i * m / n), halves
// rounded away from the start.
struct LineSteps {
    std::int64_t n, m;
    int majorStep, minorStep;
    std::int64_t major0, minor0;
    std::int64_t majorLimit, minorLimit;
};

// The steps of [first, last] whose pixel lies inside the rectangle; first >
// last when none does. Needs 128-bit products, so it runs only for lines that
// reach outside.
inline void clipSteps(const LineSteps &line, std::int64_t &first, std::int64_t &last)
{
    __extension__ using Wide = __int128;
    if (line.majorStep > 0) {
        first = std::max(first, -line.major0);
        last = std::min(last, line.majorLimit - 1 - line.major0);
    } else {
        first = std::max(first, line.major0 - (line.majorLimit - 1));
        last = std::min(last, line.major0);
    }

    // Minor offsets k (0 <= k <= m) whose coordinate lies inside the rectangle.
    const std::int64_t lowOffset = line.minorStep > 0 ? -line.minor0 : line.minor0 - (line.minorLimit - 1);
    const std::int64_t highOffset = line.minorStep > 0 ? line.minorLimit - 1 - line.minor0 : line.minor0;
    if (line.m == 0) {
        if (lowOffset > 0 || highOffset < 0)
            last = first - 1;
        return;
    }
    // offset(i) >= k  <=>  i >= ceil((2nk - n) / 2m);
    // offset(i) <= k  <=>  i <= ceil((2nk + n) / 2m) - 1.
    const auto ceilDiv = [](Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    const Wide twoN = Wide{2} * line.n;
    const Wide twoM = Wide{2} * line.m;
    const Wide fromLow = ceilDiv(twoN * lowOffset - line.n, twoM);
    const Wide toHigh = ceilDiv(twoN * highOffset + line.n, twoM) - 1;
    first = static_cast<std::int64_t>(std::max<Wide>(first, fromLow));
    last = static_cast<std::int64_t>(std::min<Wide>(last, toHigh));
}

} // namespace detail

namespace detail {

// The walk itself, once for both widths: `count` steps from (major, minor),
// the minor coordinate moving on whenever the remainder reaches 2n.
template <typename Int, typename PlotPixel>
[[gnu::always_inline]] inline void walk(bool xMajor, Int major, Int minor, Int majorStep, Int minorStep, Int count,
                                        Int twoN, Int twoM, Int remainder, PlotPixel &plot)
{
    for (Int i = 0; i < count; ++i) {
        if (xMajor)
            plot(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor));
        else
            plot(static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major));
        major += majorStep;
        remainder += twoM;
        if (remainder >= twoN) {
            remainder -= twoN;
            minor += minorStep;
        }
    }
}

} // namespace detail

// Calls plot(x, y) for every pixel of the line from (fromX, fromY) to (toX,
// toY) that lies inside [0, width) x [0, height). The end point itself is
// left out, so consecutive lines join without drawing their shared pixel
// twice; a zero-length line has no pixel. The ends may be any value below
// 2^40 either way (a picture at a finer resolution scales the canvas's
// 32-bit points). In line: a click draws thousands of short lines.
template <typename PlotPixel>
[[gnu::always_inline]] inline void forEachLinePixel(std::int64_t fromX, std::int64_t fromY, std::int64_t toX,
                                                    std::int64_t toY, std::int32_t width, std::int32_t height,
                                                    PlotPixel &&plot)
{
    __extension__ using Wide = __int128;
    if (width <= 0 || height <= 0)
        return;
    // Both ends beyond the same edge: so is every pixel between them.
    if ((fromX < 0 && toX < 0) || (fromY < 0 && toY < 0) || (fromX >= width && toX >= width) ||
        (fromY >= height && toY >= height))
        return;
    const auto inside = [width, height](std::int64_t x, std::int64_t y) {
        return x >= 0 && x < width && y >= 0 && y < height;
    };
    const std::int64_t dx = toX - fromX;
    const std::int64_t dy = toY - fromY;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const detail::LineSteps line{
        majorDelta < 0 ? -majorDelta : majorDelta,
        minorDelta < 0 ? -minorDelta : minorDelta,
        majorDelta < 0 ? -1 : 1,
        minorDelta < 0 ? -1 : 1,
        xMajor ? fromX : fromY,
        xMajor ? fromY : fromX,
        xMajor ? width : height,
        xMajor ? height : width,
    };
    if (line.n == 0)
        return;

    // Both ends inside a picture of any real size: the walk in 32 bits (the
    // remainder stays below 4n < 2^31), all of it.
    constexpr std::int32_t narrowLimit = 1 << 28;
    if (width <= narrowLimit && height <= narrowLimit && inside(fromX, fromY) && inside(toX, toY)) {
        const auto n = std::int32_t(line.n), m = std::int32_t(line.m);
        detail::walk<std::int32_t>(xMajor, std::int32_t(line.major0), std::int32_t(line.minor0), line.majorStep,
                                   line.minorStep, n, 2 * n, 2 * m, n, plot);
        return;
    }

    // Otherwise only the steps inside, found before any is walked:
    // offset = floor((2 i m + n) / 2n), kept as quotient and remainder.
    std::int64_t first = 0;
    std::int64_t last = line.n - 1;
    detail::clipSteps(line, first, last);
    if (first > last)
        return;
    const std::int64_t twoN = 2 * line.n;
    const Wide start = Wide{2} * first * line.m + line.n;
    const auto offset = static_cast<std::int64_t>(start / twoN);
    const auto remainder = static_cast<std::int64_t>(start % twoN);
    detail::walk<std::int64_t>(xMajor, line.major0 + line.majorStep * first, line.minor0 + line.minorStep * offset,
                               line.majorStep, line.minorStep, last - first + 1, twoN, 2 * line.m, remainder, plot);
}

} // namespace raster
