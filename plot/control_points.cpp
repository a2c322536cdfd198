// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The control points: a marker on each point and the polygon joining them,
// drawn beneath the curve.
#include "plot/drawing_styles.h"
#include "plot/errors.h"
#include "plot/unit1.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Unit1 {

std::optional<CanvasPoint> markerCentre(double x, double y)
{
    try {
        return CanvasPoint{toCanvasCoordinate(x * plotScale), toCanvasCoordinate(y * plotScale)};
    } catch (const EOverflow &) {
        return std::nullopt;
    }
}

bool markerShows(CanvasPoint centre, std::int64_t width, std::int64_t height)
{
    const std::int64_t x = centre.x, y = centre.y;
    return x >= -markerReach && y >= -markerReach && x < width + markerReach && y < height + markerReach;
}

void drawControlPoints(const PlotterState &state, TDrawingArea &paintBox)
{
    TCanvas &canvas = paintBox.Canvas();
    const std::int32_t count = std::clamp(state.pointCount, 0, maxPoints);
    std::vector<std::optional<CanvasPoint>> places;
    places.reserve(std::size_t(count));
    for (std::int32_t p = 0; p < count; ++p)
        places.push_back(markerCentre(state.xCoords[std::size_t(p)], state.yCoords[std::size_t(p)]));

    useStyle(canvas, polygonStyle);
    for (std::size_t p = 1; p < places.size(); ++p) {
        if (places[p - 1] && places[p]) {
            canvas.MoveTo(places[p - 1]->x, places[p - 1]->y);
            canvas.LineTo(places[p]->x, places[p]->y);
        }
    }
    // A mark that shows lies near the area, where its corners cannot leave
    // the canvas's range; one wholly outside is left out, as the curve's
    // pixels are there.
    useStyle(canvas, markerStyle);
    const std::int64_t width = paintBox.Width(), height = paintBox.Height();
    for (const auto &place : places) {
        if (!place || !markerShows(*place, width, height))
            continue;
        canvas.Rectangle(place->x - markerReach, place->y - markerReach, place->x + markerReach + 1,
                         place->y + markerReach + 1);
    }
    useStyle(canvas, curveStyle);
}

} // namespace Unit1
