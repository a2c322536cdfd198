// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plot command: clear, read, draw; and the same drawing again from what
// the last plot read.
#include "plot/unit1.h"

#include "plot/construction_drawing.h"
#include "plot/curve_tracing.h"
#include "plot/errors.h"
#include "plot/knot_vector.h"

#include <algorithm>
#include <optional>

namespace Unit1 {

bool showControlPoints = false;
bool showSegmentJoins = false;
CurveKind curveKind;
TracedCurve curveTraced;

namespace {

// The point table as the last plot read it, none when it read none.
struct PlotInputs {
    std::int32_t count;
    std::array<double, maxPoints> x, y;
};
std::optional<PlotInputs> lastPlot;

void drawPoints(TDrawingArea &paintBox)
{
    if (showControlPoints)
        drawControlPoints(paintBox);
    drawCurve(paintBox.Canvas());
    if (showSegmentJoins)
        drawSegmentJoins(paintBox);
    if (constructionAt)
        drawConstruction(paintBox, *constructionAt);
}

} // namespace

void clearArea(TDrawingArea &paintBox)
{
    TCanvas &canvas = paintBox.Canvas();
    canvas.Brush.Color = clDefault;
    canvas.Rectangle(0, 0, paintBox.Width(), paintBox.Height());
}

void drawCurve(TCanvas &canvas)
{
    curveTraced = {};
    // The uniform cubic's own code for its own knots, whatever knots that
    // do not fit the points are kept.
    const bool uniformCubic = curveKind.degree == 3 && curveKind.ends == CurveEnds::open &&
                              !usesOwnKnots(curveKind, std::clamp(pointCount, 0, maxPoints));
    if (!uniformCubic) {
        drawCurveOfKind(canvas, curveKind);
        return;
    }
    // In 64 bits: a count near the bottom of the 32-bit range must not wrap
    // around to a large number of segments.
    const std::int64_t last = std::int64_t{pointCount} - 3;
    for (std::int32_t segmentIndex = 1; segmentIndex <= last; ++segmentIndex) {
        paramT = 0.0;
        setCoefficients(segmentIndex);
        try {
            drawSpline(canvas);
        } catch (...) {
            // paramT is the failed sample's; past 1 for the closing line.
            curveTraced.stoppedAt = std::min(paramT, 1.0);
            throw;
        }
        ++curveTraced.wholePieces;
    }
}

void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText)
{
    clearArea(paintBox);
    lastPlot.reset();
    getCoords(countText, coordinatesText);
    lastPlot = PlotInputs{pointCount, xCoords, yCoords};
    drawPoints(paintBox);
}

std::vector<TablePoint> lastPlotPoints()
{
    std::vector<TablePoint> points;
    if (!lastPlot)
        return points;
    // A count of none or fewer read no point; one above the table's room is
    // refused before it is stored.
    const std::int32_t count = std::clamp(lastPlot->count, 0, maxPoints);
    points.reserve(std::size_t(count));
    for (std::size_t p = 0; p < std::size_t(count); ++p)
        points.push_back({lastPlot->x[p], lastPlot->y[p]});
    return points;
}

void drawLastPlot(TDrawingArea &paintBox)
{
    clearArea(paintBox);
    if (!lastPlot)
        return;
    pointCount = lastPlot->count;
    xCoords = lastPlot->x;
    yCoords = lastPlot->y;
    try {
        drawPoints(paintBox);
    } catch (const EMathError &) {
        // The same points stop at the same place; the plot that read them
        // has reported why.
    }
}

} // namespace Unit1
