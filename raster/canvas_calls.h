// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a canvas call draws, in the pictures' terms: the one reading of the
// plotter's rectangles and pens that every picture, the desktop's and the
// web page's, is drawn from.
#pragma once

#include "raster/colours.h"
#include "raster/geometry.h"

#include "plot/canvas.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace raster {

// The pen as a picture draws it.
inline Stroke strokeOf(const Unit1::TPen &pen)
{
    return Stroke{rgbOf(pen.Color, rgb(0, 0, 0)), std::clamp(pen.Width, 1, Stroke::widest)};
}

// Whether Rectangle(x1, y1, x2, y2), its corners in either order, covers
// all of an area of that size: what was drawn before is gone.
inline bool coversArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Size area)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return x1 <= 0 && y1 <= 0 && x2 >= area.width && y2 >= area.height;
}

// The inclusive bounds of Rectangle(x1, y1, x2, y2) on an area of that
// size: the far bounds are exclusive, and the corners come in either
// order. Clamped to just beyond the area, the edges stay outside when they
// are, and int arithmetic cannot overflow. None for an empty rectangle or
// area.
inline std::optional<Rect> rectangleBounds(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                           Size area)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2 || area.isEmpty())
        return std::nullopt;
    const auto clampX = [&](std::int64_t x) { return int(std::clamp<std::int64_t>(x, -1, area.width)); };
    const auto clampY = [&](std::int64_t y) { return int(std::clamp<std::int64_t>(y, -1, area.height)); };
    return Rect(Point(clampX(x1), clampY(y1)), Point(clampX(std::int64_t{x2} - 1), clampY(std::int64_t{y2} - 1)));
}

// Whether anything of a line can show on an area of that size, now or after
// a resize (which forgets what lay outside): not when the area is empty or
// both ends lie beyond one edge.
inline bool lineCanShow(Point from, Point to, Size area)
{
    return !area.isEmpty() && !(from.x < 0 && to.x < 0) && !(from.y < 0 && to.y < 0) &&
           !(from.x >= area.width && to.x >= area.width) && !(from.y >= area.height && to.y >= area.height);
}

} // namespace raster
