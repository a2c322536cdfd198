// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/construction_drawing.h"

#include "plot/basis_functions.h"
#include "plot/unit1.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace Unit1 {

namespace {

// Paints one square in the canvas's current style. The right and bottom edges are exclusive, hence
// the + 1: reach 2 around (10, 10) gives Rectangle(8, 8, 13, 13), five pixels a side. An empty
// centre, which markerCentre returns for a coordinate out of range, draws nothing. The 64-bit
// width and height keep the sums with reach from overflowing.
void mark(TCanvas &canvas, const std::optional<CanvasPoint> &centre, std::int32_t reach, std::int64_t width,
          std::int64_t height)
{
    // A mark wholly outside the area is left out, as a marker is.
    if (!centre || centre->x < -reach || centre->y < -reach || centre->x >= width + reach ||
        centre->y >= height + reach)
        return;
    canvas.Rectangle(centre->x - reach, centre->y - reach, centre->x + reach + 1, centre->y + reach + 1);
}

} // namespace

void drawConstruction(const PlotterState &state, TDrawingArea &paintBox, const CurveKind &kind, double at)
{
    // A negative count would become a huge length once cast to size_t, so the clamp comes before
    // the spans are made.
    const std::int32_t count = std::clamp(state.pointCount, 0, maxPoints);
    const auto built = construction(kind, std::span<const double>(state.xCoords.data(), std::size_t(count)),
                                    std::span<const double>(state.yCoords.data(), std::size_t(count)), at);
    if (!built)
        return;
    TCanvas &canvas = paintBox.Canvas();
    const std::int64_t width = paintBox.Width(), height = paintBox.Height();
    const std::size_t levels = built->levels.size();
    // The last level is left out here because it is drawn after the loop in its own style. A
    // quintic's six levels thus take styles 0 to 4, and the min keeps any further level on the
    // last style.
    for (std::size_t r = 0; r + 1 < levels; ++r) {
        useStyle(canvas, constructionLevelStyles[std::min(r, constructionLevelStyles.size() - 1)]);
        std::vector<std::optional<CanvasPoint>> places;
        for (const ConstructionPoint &point : built->levels[r])
            places.push_back(markerCentre(point.x, point.y));
        for (std::size_t s = 1; s < places.size(); ++s) {
            // A point without a place drops the lines on both its sides, while its neighbours
            // still get their marks.
            if (places[s - 1] && places[s]) {
                canvas.MoveTo(places[s - 1]->x, places[s - 1]->y);
                canvas.LineTo(places[s]->x, places[s]->y);
            }
        }
        // Marks follow the lines so that the squares lie on top of them.
        for (const auto &place : places)
            mark(canvas, place, constructionMarkReach, width, height);
    }
    const ConstructionPoint &onCurve = built->levels.back().front();
    useStyle(canvas, constructionPointStyle);
    mark(canvas, markerCentre(onCurve.x, onCurve.y), constructionPointReach, width, height);
    useStyle(canvas, curveStyle);
}

} // namespace Unit1
