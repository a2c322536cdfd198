// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// De Boor's construction drawn over the curve, and the basis functions'
// figure: what each draws, in which colours, where.
#include "plot/basis_figure.h"
#include "plot/basis_functions.h"
#include "plot/construction_drawing.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Unit1;
using testing_support::CanvasCall;
using testing_support::RecordingArea;

// Nine points, so eighteen numbers in the text below; the count must agree with the 9 passed to
// curveKnots and to the coordinate spans.
const std::string nineCount = "9";
const std::string ninePoints = "10 10 30 60 50 20 70 80 90 30 110 70 130 20 150 60 170 40";

class ConstructionDrawingTest : public testing_support::ModuleStateTest {
protected:
    void plot(RecordingArea &area, const CurveOptions &options)
    {
        PlotOutcome outcome;
        plotOnto(moduleState, area, nineCount, ninePoints, options, outcome);
    }
};

// Plots each kind of curve twice, without and with the construction, and takes the calls that the
// second recording has beyond the first as the construction's own. Those are then counted by
// colour and held against the levels that construction() computes.
TEST_F(ConstructionDrawingTest, DrawsEachLevelInItsColourAndThePointOverTheCurve)
{
    RecordingArea without(1000, 504);
    plot(without, {});
    // The default kind, a clamped one of degree 2, a closed one of degree 5, and a cubic with
    // knots of its own: 9 + 3 + 1 = 13 of them, unevenly spaced and with 6 twice.
    for (const CurveKind &kind : {CurveKind{}, CurveKind{2, CurveEnds::clamped}, CurveKind{5, CurveEnds::closed},
                                  CurveKind{3, CurveEnds::open, {0, 1, 2, 3, 3.5, 5, 6, 6, 8, 9, 10, 11, 12}}}) {
        CurveOptions options{false, false, kind};
        RecordingArea off(1000, 504);
        plot(off, options);
        const auto range = parameterRange(curveKnots(kind, 9));
        ASSERT_TRUE(range);
        // A place inside the range and off its middle: a range from 2 to 8 would give 2 + 0.37 * 6
        // = 4.22.
        const double at = range->from + 0.37 * (range->to - range->from);
        options.constructionAt = at;
        RecordingArea on(1000, 504);
        // This must be an ASSERT, because the iterators below step off.canvas.calls.size() places
        // into the longer recording and would run past the end of a shorter one.
        plot(on, options);
        // The curve as it was, then the construction after it.
        ASSERT_GT(on.canvas.calls.size(), off.canvas.calls.size());
        const std::vector<CanvasCall> before(on.canvas.calls.begin(),
                                             on.canvas.calls.begin() + std::ptrdiff_t(off.canvas.calls.size()));
        EXPECT_EQ(before, off.canvas.calls);
        const std::vector<CanvasCall> added(on.canvas.calls.begin() + std::ptrdiff_t(off.canvas.calls.size()),
                                            on.canvas.calls.end());
        // Worked out from the coordinates the plots left in xCoords and yCoords, so it has to come
        // after them.
        const auto built = construction(kind, std::span<const double>(xCoords.data(), 9),
                                        std::span<const double>(yCoords.data(), 9), at);
        ASSERT_TRUE(built);
        const int k = kind.degree;
        std::map<TColor, int> lines, marks;
        for (const CanvasCall &call : added) {
            if (call.kind == CanvasCall::Kind::LineTo)
                ++lines[call.pen.Color];
            if (call.kind == CanvasCall::Kind::Rectangle)
                ++marks[call.brush];
        }
        // Level r has k + 1 - r points and one line fewer between them. Degree 3 gives 4, 3 and 2
        // marks with 3, 2 and 1 lines; the single point of level 3 is checked on its own below. A
        // colour that was never drawn counts as 0 in the map and so fails.
        for (int r = 0; r < k; ++r) {
            const TColor colour = constructionLevelStyles[std::size_t(r)].pen.Color;
            EXPECT_EQ(lines[colour], k - r) << "level " << r;
            EXPECT_EQ(marks[colour], k + 1 - r) << "level " << r;
        }
        // The point on the curve last, centred where the curve's point rounds.
        const CanvasCall &point = added.back();
        ASSERT_EQ(point.kind, CanvasCall::Kind::Rectangle);
        EXPECT_EQ(point.brush, constructionPointStyle.brush.Color);
        const auto centre = markerCentre(built->levels.back().front().x, built->levels.back().front().y);
        ASSERT_TRUE(centre);
        // The rectangle's left and top edges lie the reach before the centre, so adding it back
        // gives the centre.
        EXPECT_EQ(point.x1 + constructionPointReach, centre->x);
        EXPECT_EQ(point.y1 + constructionPointReach, centre->y);
        // Drawing the construction must leave the canvas with the default pen.
        EXPECT_EQ(on.canvas.Pen, TPen{});
        // Outside the range: nothing more is drawn.
        options.constructionAt = range->to + 1;
        RecordingArea outside(1000, 504);
        plot(outside, options);
        EXPECT_EQ(outside.canvas.calls, off.canvas.calls);
    }
    // And the default picture, with no construction, is today's.
    RecordingArea again(1000, 504);
    Button1Click(again, nineCount, ninePoints);
    EXPECT_EQ(again.canvas.calls, without.canvas.calls);
}

class BasisFigureTest : public testing_support::ModuleStateTest {};

// Draws five points of degree 2 over 5 + 2 + 1 = 8 knots, two of them equal, and compares the
// recorded handles with what knotHandle gives for the same layout.
TEST_F(BasisFigureTest, EveryKnotHasAHandleEqualOnesStackedTheChosenInItsColour)
{
    BasisFigure figure;
    figure.kind = {2, CurveEnds::open, {0, 1, 2, 3, 3, 5, 6, 7}};
    figure.pointCount = 5;
    figure.selectedKnot = 4;
    RecordingArea area(600, 200);
    drawBasisFunctions(area, figure);
    const CurveKnots knots = curveKnots(figure.kind, 5);
    const BasisLayout layout = basisLayout(600, 200, knots);
    ASSERT_FALSE(layout.empty);
    std::vector<CanvasCall> handles;
    // The two knot colours pick the handles out from the other rectangles. They are kept in
    // drawing order, which must be knot order for handles[j] to belong to knot j.
    for (const CanvasCall &call : area.canvas.calls)
        if (call.kind == CanvasCall::Kind::Rectangle &&
            (call.brush == knotStyle.brush.Color || call.brush == chosenKnotStyle.brush.Color))
            handles.push_back(call);
    ASSERT_EQ(handles.size(), knots.u.size());
    for (std::size_t j = 0; j < knots.u.size(); ++j) {
        const KnotHandle handle = knotHandle(layout, knots, j);
        // The expected rectangle borrows the recorded brush and pen, so this compares place and
        // size alone; the brush has its own check next.
        EXPECT_EQ(handles[j], CanvasCall::rectangle(handle.x1, handle.y1, handle.x2, handle.y2, handles[j].brush)
                                  .withPen(handles[j].pen))
            << j;
        EXPECT_EQ(handles[j].brush, j == 4 ? chosenKnotStyle.brush.Color : knotStyle.brush.Color) << j;
        // The right edge is one past the last pixel, hence the - 1: a handle from 10 to 17 covers
        // 10 to 16 and has its middle at 13.
        EXPECT_EQ((handle.x1 + handle.x2 - 1) / 2, std::lround(layout.pixelOf(knots.u[j]))) << j;
        EXPECT_GT(handle.y1, layout.baseline);
    }
    // t4 equals t3: its handle one row below, at the same place across.
    const KnotHandle third = knotHandle(layout, knots, 3), fourth = knotHandle(layout, knots, 4);
    EXPECT_EQ(fourth.x1, third.x1);
    EXPECT_GT(fourth.y1, third.y2 - 1);
    EXPECT_NEAR(layout.parameterOf(layout.pixelOf(2.75)), 2.75, 1e-12);
}

// Tells the sum's lines from the chosen function's by their pens and compares how many there are,
// so it needs no exact number of lines per span.
TEST_F(BasisFigureTest, TheSumIsOneAcrossTheRangeAndTheChosenPointsFunctionIsStrong)
{
    BasisFigure figure;
    figure.kind = {3, CurveEnds::clamped};
    figure.pointCount = 7;
    figure.selectedPoint = 2;
    RecordingArea area(700, 240);
    drawBasisFunctions(area, figure);
    const BasisLayout layout = basisLayout(700, 240, curveKnots(figure.kind, 7));
    std::size_t sumLines = 0, chosenLines = 0;
    for (const CanvasCall &call : area.canvas.calls) {
        if (call.kind != CanvasCall::Kind::LineTo)
            continue;
        if (call.pen == basisSumStyle.pen) {
            ++sumLines;
            // The top of the layout stands for the value 1, so a sum of 1 starts each of its lines
            // there.
            EXPECT_EQ(call.y1, layout.top) << call;
        }
        if (call.pen == chosenBasisStyle.pen)
            ++chosenLines;
    }
    // Four spans that are not empty, the same number of lines in each.
    EXPECT_GE(sumLines, 4u * 8u);
    EXPECT_EQ(sumLines % 4, 0u);
    // Point 2's function is other than 0 over three of the four.
    EXPECT_EQ(chosenLines * 4, sumLines * 3);
    // No curve, no figure: the cleared area alone.
    figure.pointCount = 3;
    RecordingArea none(700, 240);
    drawBasisFunctions(none, figure);
    EXPECT_EQ(none.canvas.calls.size(), 1u);
}

} // namespace
