// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Coefficients and tracing of one B-spline segment, and the rounding of curve
// points onto canvas coordinates.
#include "plot/errors.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/segment_trace.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace {

using namespace Unit1;
using testing_support::CanvasCall;
using testing_support::RecordingCanvas;
using testing_support::callsPerSegment;
using testing_support::traceSegment;

// The segment code keeps its inputs and results in variables of Unit1 and not in arguments, so the
// order of calls matters: setPoints fills the coordinates, setCoefficients derives the polynomial
// and its start point from them and paramT, and drawSpline goes on from there.
class SegmentTest : public testing_support::ModuleStateTest {
protected:
    // Points are stored from index 0, in units that the drawing scales by 5 to pixels. Segment 1
    // therefore reads entries 0 to 3. Entries past the list keep their old values, and the list
    // has to fit the coordinate arrays.
    void setPoints(std::initializer_list<std::pair<double, double>> points)
    {
        int p = 0;
        for (const auto &[x, y] : points) {
            xCoords[p] = x;
            yCoords[p] = y;
            ++p;
        }
        pointCount = p;
    }
};

TEST_F(SegmentTest, CoefficientsOfTheWorkedExample)
{
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}});
    setCoefficients(1);
    // Thirds have no exact double, so these are compared within a few units in the last place; the
    // whole numbers must match exactly. For x: (-10 + 3*40 - 3*80 + 110) / 6 = -10/3.
    EXPECT_DOUBLE_EQ(ax3, -10.0 / 3);
    EXPECT_EQ(ax2, 5.0);
    EXPECT_EQ(ax1, 35.0);
    EXPECT_DOUBLE_EQ(ax0, 125.0 / 3);
    EXPECT_EQ(ay3, 0.0);
    EXPECT_EQ(ay2, -25.0);
    EXPECT_EQ(ay1, 25.0);
    EXPECT_DOUBLE_EQ(ay0, 155.0 / 3);
    // At paramT = 0 only the constant terms remain, so the start point is (208.33, 258.33) in
    // pixels.
    EXPECT_EQ(curX, 5 * ax0);
    EXPECT_EQ(curY, 5 * ay0);
}

// A hundred samples give a MoveTo and a LineTo each, and one closing LineTo makes call 200 the
// last. Sample 0 is the start point itself, so the first piece has no length.
TEST_F(SegmentTest, WorkedExampleTracesAHundredPiecesThenClosesAtItsEnd)
{
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}});
    const auto calls = traceSegment(1);
    ASSERT_EQ(calls.size(), callsPerSegment);
    EXPECT_EQ(calls[0], CanvasCall::moveTo(208, 258));
    EXPECT_EQ(calls[1], CanvasCall::lineTo(208, 258));
    EXPECT_EQ(calls[2], CanvasCall::moveTo(208, 258));
    EXPECT_EQ(calls[3], CanvasCall::lineTo(210, 260));
    EXPECT_EQ(calls[199], CanvasCall::lineTo(390, 260));
    EXPECT_EQ(calls[200], CanvasCall::lineTo(392, 258));
    // The bound leaves out the closing LineTo, which has no MoveTo of its own.
    for (std::size_t k = 0; k + 1 < calls.size(); k += 2) {
        EXPECT_EQ(calls[k].kind, CanvasCall::Kind::MoveTo) << k;
        EXPECT_EQ(calls[k + 1].kind, CanvasCall::Kind::LineTo) << k;
        // Every piece starts where the one before it ended.
        if (k >= 2) {
            EXPECT_EQ(calls[k].x1, calls[k - 1].x1) << k;
            EXPECT_EQ(calls[k].y1, calls[k - 1].y1) << k;
        }
    }
    // Adding 0.01 a hundred times in doubles ends slightly above 1, hence a range here and not an
    // equality.
    EXPECT_GT(paramT, 1.0);
    EXPECT_LT(paramT, 1.0 + 1e-12);
    // The state keeps the last sample, t = 0.99, not the closing point.
    EXPECT_EQ(std::lround(curX), 390);
    EXPECT_EQ(std::lround(curY), 260);
}

TEST_F(SegmentTest, HalfwayThroughTheSegmentIsTheExactMidpoint)
{
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}});
    const auto calls = traceSegment(1);
    // Sample 50 (t = 0.5) ends piece 50: call 101 (counting from 0).
    EXPECT_EQ(calls[101], CanvasCall::lineTo(300, 290)); // exactly (300, 289.58...)
}

// With equal points the higher coefficients vanish and the constant is (20 + 4*20 + 20) / 6 = 20,
// which is pixel 100 throughout.
TEST_F(SegmentTest, EqualPointsGiveZeroLengthPieces)
{
    setPoints({{20, 20}, {20, 20}, {20, 20}, {20, 20}});
    const auto calls = traceSegment(1);
    ASSERT_EQ(calls.size(), callsPerSegment);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        EXPECT_EQ(calls[k].x1, 100) << k;
        EXPECT_EQ(calls[k].y1, 100) << k;
    }
}

TEST_F(SegmentTest, CollinearEquallySpacedPointsGiveAStraightEvenlySampledLine)
{
    setPoints({{0, 0}, {10, 20}, {20, 40}, {30, 60}});
    const auto calls = traceSegment(1);
    EXPECT_EQ(ax3, 0.0);
    EXPECT_EQ(ax2, 0.0);
    EXPECT_EQ(ay3, 0.0);
    EXPECT_EQ(ay2, 0.0);
    // The segment runs from point 1 to point 2 at constant speed: from
    // (50, 100) to (100, 200) pixels as t goes from 0 to 1.
    for (std::size_t k = 1; k < 200; k += 2) {
        // Integer division turns the call index into its sample number: calls 1 and 199 end at
        // samples 0 and 99. The tolerance below is half a pixel for rounding, plus a little for
        // the accumulated parameter.
        const double t = static_cast<double>(k / 2) / 100;
        EXPECT_LE(std::abs(calls[k].x1 - (50 + 50 * t)), 0.5 + 1e-9) << k;
        EXPECT_LE(std::abs(calls[k].y1 - (100 + 100 * t)), 0.5 + 1e-9) << k;
    }
    EXPECT_EQ(calls[200], CanvasCall::lineTo(100, 200));
}

TEST_F(SegmentTest, StartsAtTheParameterItIsGiven)
{
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}});
    // Must be set before setCoefficients, which evaluates the start point at this parameter.
    // Samples 0.50 to 0.99 then make 50 pieces.
    paramT = 0.5;
    setCoefficients(1);
    EXPECT_DOUBLE_EQ(curX, 300.0);
    EXPECT_NEAR(curY, 289.583333, 1e-6);
    RecordingCanvas canvas;
    drawSpline(canvas);
    EXPECT_EQ(canvas.calls.size(), 2u * 50 + 1);
    EXPECT_EQ(canvas.calls.front(), CanvasCall::moveTo(300, 290));
}

TEST_F(SegmentTest, AfterTheEndDrawsOnlyTheClosingLine)
{
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}});
    // No sample is left at 1, so there is no MoveTo either: the closing line starts from wherever
    // the canvas's pen already is.
    paramT = 1.0;
    setCoefficients(1);
    RecordingCanvas canvas;
    drawSpline(canvas);
    EXPECT_EQ(canvas.calls, std::vector{CanvasCall::lineTo(392, 258)});
}

TEST_F(SegmentTest, LaterSegmentsReadTheirOwnFourPoints)
{
    // Five points make two segments that share three points; the second reads entries 1 to 4.
    setPoints({{10, 10}, {40, 60}, {80, 60}, {110, 10}, {140, 40}});
    const auto first = traceSegment(1);
    const auto second = traceSegment(2);
    // The second begins where the first closes.
    EXPECT_EQ(second.front().x1, first.back().x1);
    EXPECT_EQ(second.front().y1, first.back().y1);
    // (40 + 4*80 + 110) / 6 and (60 + 4*60 + 10) / 6, scaled by 5.
    EXPECT_EQ(second.front(), CanvasCall::moveTo(392, 258));
    // (80 + 4*110 + 140) / 6 = 110 and (60 + 40 + 40) / 6, scaled by 5.
    EXPECT_EQ(second.back(), CanvasCall::lineTo(550, 117));
}

struct RoundCase {
    double pixel;
    std::int32_t expected;
    friend void PrintTo(const RoundCase &c, std::ostream *out) { *out << c.pixel << " -> " << c.expected; }
};

class CanvasRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CanvasRounding, IsHalfToEven)
{
    EXPECT_EQ(toCanvasCoordinate(GetParam().pixel), GetParam().expected);
}

// Ties go to the even neighbour on both sides of zero, and the values next to 2.5 show that only a
// true tie does. The range applies to the rounded result: -2147483648.5 is accepted because it
// rounds to -2147483648.
INSTANTIATE_TEST_SUITE_P(Ties, CanvasRounding,
    ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
                      RoundCase{0.5, 0}, RoundCase{-0.5, 0}, RoundCase{2.4999999999999996, 2},
                      RoundCase{2.5000000000000004, 3}, RoundCase{-0.0, 0},
                      RoundCase{2147483647.0, 2147483647}, RoundCase{2147483646.5, 2147483646},
                      RoundCase{-2147483648.5, -2147483648}, RoundCase{-2147483648.0, -2147483648}));

TEST(CanvasRoundingRange, OutsideThirtyTwoBitsOrNotFiniteIsAnOverflow)
{
    // 2147483647.5 is a tie whose even neighbour is 2^31, one too many, while -2147483648.5000005
    // lies just past the tie and rounds to -2147483649.
    for (const double pixel : {2147483647.5, 2147483648.0, -2147483649.0, -2147483648.5000005, 1e300,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(toCanvasCoordinate(pixel), EOverflow) << pixel;
    }
}

TEST_F(SegmentTest, ACurveBeyondTheCanvasRangeIsAnOverflowBeforeItDraws)
{
    // y = 2^31 - 1 is a valid input, but five times it is not a coordinate.
    setPoints({{0, 2147483647}, {0, 2147483647}, {0, 2147483647}, {0, 2147483647}});
    paramT = 0.0;
    setCoefficients(1);
    RecordingCanvas canvas;
    EXPECT_THROW(drawSpline(canvas), EOverflow);
    // x is 0 and would fit; the bad y alone must keep even the first MoveTo from reaching the
    // canvas.
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SegmentTest, HugeCoordinatesThatOverflowTheArithmeticAreAnOverflow)
{
    constexpr double huge = std::numeric_limits<double>::max();
    setPoints({{huge, 0}, {-huge, 0}, {huge, 0}, {-huge, 0}});
    paramT = 0.0;
    // Four times the largest double is already infinite, yet this call has to return normally. The
    // error is raised only when drawSpline converts the non-finite x to a canvas coordinate.
    setCoefficients(1);
    RecordingCanvas canvas;
    EXPECT_THROW(drawSpline(canvas), EOverflow);
}

} // namespace
