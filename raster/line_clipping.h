// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The part of a line inside a rectangle, for the vector documents: a line to
// the end of the coordinate range is cut to what can show before it is
// written, so that no reader meets numbers far beyond the page.
#pragma once

#include "plot/curve_beziers.h"

#include "raster/curve_clipping.h"
#include "raster/geometry.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace raster {

using LinePart = std::pair<Unit1::PathPoint, Unit1::PathPoint>;

// The part of the line from a to b inside `area` (Liang and Barsky's
// clipping), or none.
inline std::optional<LinePart> clippedLine(Unit1::PathPoint a, Unit1::PathPoint b, const Bounds &area)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double enter = 0, leave = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!edge(-dx, a.x - area.left) || !edge(dx, area.right - a.x) || !edge(-dy, a.y - area.top) ||
        !edge(dy, area.bottom - a.y))
        return std::nullopt;
    return LinePart{{a.x + enter * dx, a.y + enter * dy}, {a.x + leave * dx, a.y + leave * dy}};
}

// The part of a line between two pixels that shows on an area of that size,
// through the pixels' centres and cut just beyond the area (where a pen's
// half can still show); none for a line of no length or wholly outside.
inline std::optional<LinePart> shownPartOfLine(Point from, Point to, Size area)
{
    if (from == to)
        return std::nullopt;
    const Bounds inside{-0.5, -0.5, -0.5 + (area.width + 1.0), -0.5 + (area.height + 1.0)};
    return clippedLine({from.x + 0.5, from.y + 0.5}, {to.x + 0.5, to.y + 0.5}, inside);
}

} // namespace raster
