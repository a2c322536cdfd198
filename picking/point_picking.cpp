// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picking/point_picking.h"

#include "plot/point_list_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace picking {

namespace {

// Whole units whose pixel lies in [low, high], nearest to pixel.
double wholeUnitsAt(int pixel, int low, int high)
{
    const int plotScale = static_cast<int>(Unit1::plotScale);
    // The first and last multiples of the scale inside [low, high].
    const int first = low >= 0 ? (low + plotScale - 1) / plotScale : -(-low / plotScale);
    // Division truncates towards zero, so negative bounds are negated first to round inwards. At 5
    // pixels a unit, low -7 gives -1, and high -3 gives -1 too.
    const int last = high >= 0 ? high / plotScale : -((-high + plotScale - 1) / plotScale);
    const double nearest = std::round(double(pixel) / Unit1::plotScale);
    // With bounds 3 to 13 at that scale, pixel 13 rounds to 3 units but is held to 2. Bounds 6 to
    // 9 hold no multiple: first is 2 and last 1, which std::clamp does not allow, so first is
    // taken.
    return first > last ? double(first) : std::clamp(nearest, double(first), double(last));
}

} // namespace

std::optional<std::size_t> markerAt(const std::vector<Unit1::TablePoint> &points, raster::Point pixel,
                                    raster::Size area)
{
    for (std::size_t p = points.size(); p-- > 0;) {
        const std::optional<Unit1::CanvasPoint> centre = Unit1::markerCentre(points[p].x, points[p].y);
        // Only a marker that is drawn.
        if (!centre || !Unit1::markerShows(*centre, area.width, area.height))
            continue;
        // Widened before the subtraction, so that a marker far outside the area cannot overflow
        // the difference.
        const std::int64_t x = centre->x, y = centre->y;
        if (std::llabs(x - pixel.x) <= markerGrabReach && std::llabs(y - pixel.y) <= markerGrabReach)
            return p;
    }
    return std::nullopt;
}

std::optional<std::size_t> sideAt(const std::vector<Unit1::TablePoint> &points, raster::Point pixel)
{
    // Here p is the side's second point, so the loop stops at 1, and fewer than two points give no
    // side.
    for (std::size_t p = points.size(); p-- > 1;) {
        const auto from = Unit1::markerCentre(points[p - 1].x, points[p - 1].y);
        const auto to = Unit1::markerCentre(points[p].x, points[p].y);
        if (!from || !to)
            continue;
        // In doubles: the ends may lie anywhere in the canvas's range.
        const double ax = from->x, ay = from->y, dx = double(to->x) - ax, dy = double(to->y) - ay;
        const double length2 = dx * dx + dy * dy;
        // The pixel's projection on the side, as a fraction of its length, held to the ends. For a
        // side from (0, 0) to (10, 0) and pixel (12, 2), 1.2 becomes 1; the squared distance is 4
        // + 4 = 8, within 9, so it hits. Ends that coincide are measured as one point.
        const double along =
            length2 > 0 ? std::clamp(((pixel.x - ax) * dx + (pixel.y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = ax + along * dx - pixel.x, ey = ay + along * dy - pixel.y;
        if (ex * ex + ey * ey <= sideGrabReach * sideGrabReach)
            return p - 1;
    }
    return std::nullopt;
}

Unit1::TablePoint draggedTo(raster::Point pixel, const raster::Rect &bounds, const Unit1::TFormatSettings &settings)
{
    // The inner maximum keeps the range valid for std::clamp when right lies below left; x is then
    // left.
    const int x = std::clamp(pixel.x, bounds.left(), std::max(bounds.left(), bounds.right()));
    const double xValue = Unit1::fractionsReadBack(settings) ? x / Unit1::plotScale
                                                             : wholeUnitsAt(x, bounds.left(), bounds.right());
    return {xValue, wholeUnitsAt(pixel.y, bounds.top(), bounds.bottom())};
}

} // namespace picking
