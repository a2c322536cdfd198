// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The control points as the plotter draws them beneath the curve, and the
// last plot drawn again when they are turned on or off.
#include "plot/drawing_styles.h"
#include "plot/errors.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/segment_trace.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Unit1;
using testing_support::CanvasCall;
using testing_support::RecordingArea;

const char *const workedCoordinates = "10, 10, 40, 60, 80, 60, 110, 10";
// Stopped in the second segment's trace: a y beyond the canvas's range.
const char *const stoppedCoordinates = "20, 90, 60, 5, 100, 95, 140, 5, 2000000000, 10, 150, 50";

class ControlPointsTest : public testing_support::ModuleStateTest {
protected:
    RecordingArea area{770, 504};
    std::vector<CanvasCall> &calls() { return area.canvas.calls; }
    CurveOptions options;
    PlotOutcome outcome;
    std::vector<CanvasCall> clickAndTake(const char *count, const char *coordinates)
    {
        calls().clear();
        outcome = plotCurve(moduleState, area, {count, coordinates}, options);
        return std::exchange(calls(), {});
    }
    std::vector<CanvasCall> redrawAndTake()
    {
        calls().clear();
        drawOutcome(moduleState, area, outcome, options);
        return std::exchange(calls(), {});
    }
};

CanvasCall marker(std::int32_t x, std::int32_t y)
{
    return CanvasCall::rectangle(x - markerReach, y - markerReach, x + markerReach + 1, y + markerReach + 1,
                                 markerStyle.brush.Color)
        .withPen(markerStyle.pen);
}

TEST_F(ControlPointsTest, GoBeneathTheSameCurveThePolygonFirst)
{
    const std::vector<CanvasCall> plain = clickAndTake("4", workedCoordinates);
    options.controlPointsShown = true;
    const std::vector<CanvasCall> shown = clickAndTake("4", workedCoordinates);

    std::vector<CanvasCall> expected{plain.front()};
    const int xs[] = {50, 200, 400, 550}, ys[] = {50, 300, 300, 50};
    for (int p = 1; p < 4; ++p) {
        expected.push_back(CanvasCall::moveTo(xs[p - 1], ys[p - 1]));
        expected.push_back(CanvasCall::lineTo(xs[p], ys[p]).withPen(polygonStyle.pen));
    }
    for (int p = 0; p < 4; ++p)
        expected.push_back(marker(xs[p], ys[p]));
    expected.insert(expected.end(), plain.begin() + 1, plain.end());
    EXPECT_EQ(shown, expected);
    // The curve keeps the pen it always had.
    EXPECT_EQ(shown.back().pen, curveStyle.pen);
}

TEST_F(ControlPointsTest, PointsBeyondTheAreaOrTheRangeGetNoMark)
{
    options.controlPointsShown = true;
    // 200 units is 1000 pixels, beyond the area; 1e300 is beyond any canvas.
    const std::vector<CanvasCall> shown = clickAndTake("3", "10, 10, 200, 10, 1e300, 10");
    std::vector<CanvasCall> rectangles;
    std::size_t lines = 0;
    for (const CanvasCall &call : shown) {
        if (call.kind == CanvasCall::Kind::Rectangle)
            rectangles.push_back(call);
        lines += call.kind == CanvasCall::Kind::LineTo;
    }
    // The clear, the one mark inside; one side, to the point beyond the area.
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[1], marker(50, 50));
    EXPECT_EQ(lines, 1u);
}

// Turned on or off, the picture is the one the last click would draw now.
TEST_F(ControlPointsTest, TheLastPlotDrawnAgainIsWhatItsClickWouldDraw)
{
    struct Case {
        const char *name, *count, *coordinates;
    } const cases[] = {
        {"a finished plot", "4", workedCoordinates},
        {"a plot stopped mid-curve", "6", stoppedCoordinates},
        {"a plot that read no points", "4", "10, 10, junk"},
        {"a plot of too few points", "2", "10, 10, 40, 60"},
    };
    for (const Case &c : cases) {
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (shown ? ", shown" : ", hidden"));
            // An earlier plot, which none of these may bring back.
            clickAndTake("5", "20, 20, 60, 90, 100, 20, 140, 90, 10, 60");
            options.controlPointsShown = shown;
            const std::vector<CanvasCall> clicked = clickAndTake(c.count, c.coordinates);
            options.controlPointsShown = !shown;
            const std::vector<CanvasCall> toggled = redrawAndTake();
            options.controlPointsShown = shown;
            const std::vector<CanvasCall> back = redrawAndTake();
            EXPECT_EQ(back, clicked);
            options.controlPointsShown = !shown;
            EXPECT_EQ(toggled, clickAndTake(c.count, c.coordinates));
        }
    }
}

TEST_F(ControlPointsTest, DrawingTheStoppedPlotAgainRaisesNothing)
{
    EXPECT_THROW(plotOnto(moduleState, area, "6", stoppedCoordinates, options, outcome), EOverflow);
    options.controlPointsShown = true;
    EXPECT_NO_THROW(drawOutcome(moduleState, area, outcome, options));
}

} // namespace
