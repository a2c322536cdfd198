// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A slow, obviously right account of the pixels a clipped line should set:
// walk every visible column (or row) of the longer axis, find the step it
// belongs to, and round the other coordinate there. Its cost is the picture's
// size, not the line's length, so it can check lines of any length.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace testing_support {

using Pixel = std::pair<std::int32_t, std::int32_t>; // x, y

inline std::set<Pixel> referenceLinePixels(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                           std::int32_t width, std::int32_t height)
{
    __extension__ using Wide = __int128;
    std::set<Pixel> pixels;
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const bool xMajor = ax >= ay;
    const std::int64_t n = xMajor ? ax : ay, m = xMajor ? ay : ax;
    if (n == 0)
        return pixels;
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const std::int32_t majorLimit = xMajor ? width : height, minorLimit = xMajor ? height : width;
    for (std::int32_t a = 0; a < majorLimit; ++a) {
        const std::int64_t i = (a - major0) * majorStep;
        if (i < 0 || i >= n)
            continue;
        // round(i * m / n), halves away from the start
        const Wide offset = (Wide{2} * i * m + n) / (Wide{2} * n);
        const Wide b = minor0 + minorStep * offset;
        if (b < 0 || b >= minorLimit)
            continue;
        const auto bb = static_cast<std::int32_t>(b);
        pixels.insert(xMajor ? Pixel{a, bb} : Pixel{bb, a});
    }
    return pixels;
}

} // namespace testing_support
