// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plot command: clear, read, draw; the same with the options and the
// outcome told; and the same drawing again from what a plot read.
#include "plot/plot_outcome.h"

#include "plot/construction_drawing.h"
#include "plot/curve_tracing.h"
#include "plot/errors.h"
#include "plot/knot_vector.h"

#include <algorithm>
#include <exception>

namespace Unit1 {

namespace {

void drawPoints(PlotterState &state, TDrawingArea &paintBox, const CurveOptions &options, TracedCurve &traced)
{
    if (options.controlPointsShown)
        drawControlPoints(state, paintBox);
    drawCurve(state, paintBox.Canvas(), options.kind, traced);
    if (options.segmentJoinsShown)
        drawSegmentJoins(state, paintBox, options.kind);
    if (options.constructionAt)
        drawConstruction(state, paintBox, options.kind, *options.constructionAt);
}

PointTable tablePoints(const PlotterState &state)
{
    // A count of none or fewer read no point; one above the table's room is
    // refused before it is stored.
    const std::int32_t count = std::clamp(state.pointCount, 0, maxPoints);
    PointTable points;
    points.reserve(std::size_t(count));
    for (std::size_t p = 0; p < std::size_t(count); ++p)
        points.push_back({state.xCoords[p], state.yCoords[p]});
    return points;
}

} // namespace

void clearArea(TDrawingArea &paintBox)
{
    TCanvas &canvas = paintBox.Canvas();
    canvas.Brush.Color = clDefault;
    canvas.Rectangle(0, 0, paintBox.Width(), paintBox.Height());
}

void drawCurve(PlotterState &state, TCanvas &canvas, const CurveKind &kind, TracedCurve &traced)
{
    traced = {};
    // The uniform cubic's own code for its own knots, whatever knots that
    // do not fit the points are kept.
    const bool uniformCubic = kind.degree == 3 && kind.ends == CurveEnds::open &&
                              !usesOwnKnots(kind, std::clamp(state.pointCount, 0, maxPoints));
    if (!uniformCubic) {
        drawCurveOfKind(state, canvas, kind, traced);
        return;
    }
    // In 64 bits: a count near the bottom of the 32-bit range must not wrap
    // around to a large number of segments.
    const std::int64_t last = std::int64_t{state.pointCount} - 3;
    for (std::int32_t segmentIndex = 1; segmentIndex <= last; ++segmentIndex) {
        state.paramT = 0.0;
        setCoefficients(state, segmentIndex);
        try {
            drawSpline(state, canvas);
        } catch (...) {
            // paramT is the failed sample's; past 1 for the closing line.
            traced.stoppedAt = std::min(state.paramT, 1.0);
            throw;
        }
        ++traced.wholePieces;
    }
}

void plotOnto(PlotterState &state, TDrawingArea &area, std::string_view countText,
              std::string_view coordinatesText, const CurveOptions &options, PlotOutcome &outcome)
{
    outcome = {};
    clearArea(area);
    getCoords(state, countText, coordinatesText);
    outcome.pointsRead = true;
    outcome.points = tablePoints(state);
    drawPoints(state, area, options, outcome.traced);
}

void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText)
{
    PlotOutcome outcome;
    plotOnto(moduleState, paintBox, countText, coordinatesText, {}, outcome);
}

PlotOutcome plotCurve(PlotterState &state, TDrawingArea &area, const PointListTexts &texts,
                      const CurveOptions &options)
{
    PlotOutcome outcome;
    try {
        plotOnto(state, area, texts.count, texts.coordinates, options, outcome);
    } catch (const Exception &error) {
        outcome.error = error;
    } catch (const std::exception &error) {
        outcome.error = Exception(error.what());
    }
    return outcome;
}

PlotOutcome plotCurve(TDrawingArea &area, const PointListTexts &texts, const CurveOptions &options)
{
    PlotterState state;
    return plotCurve(state, area, texts, options);
}

void drawOutcome(PlotterState &state, TDrawingArea &area, const PlotOutcome &outcome, const CurveOptions &options)
{
    clearArea(area);
    if (!outcome.pointsRead)
        return;
    state.pointCount = std::int32_t(outcome.points.size());
    for (std::size_t p = 0; p < outcome.points.size(); ++p) {
        state.xCoords[p] = outcome.points[p].x;
        state.yCoords[p] = outcome.points[p].y;
    }
    TracedCurve traced;
    try {
        drawPoints(state, area, options, traced);
    } catch (const EMathError &) {
        // The same points stop at the same place; the plot that read them
        // has told why.
    }
}

} // namespace Unit1
