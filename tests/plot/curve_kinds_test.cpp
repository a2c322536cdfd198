// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Curves of every degree and kind of ends, sampled as the plot command draws
// them, against an evaluation of the same B-spline worked out another way;
// and the default kind's general evaluation against the uniform cubic's own
// segments.
#include "plot/bspline_pieces.h"
#include "plot/errors.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/reference_bspline.h"
#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Unit1;
using testing_support::CanvasCall;
using testing_support::callsPerSegment;

// Each LineTo with the sample the plotter rounded for it, as the module's
// state holds it then (the closing line's is the piece's end, not kept).
class SampleCanvas : public TCanvas {
public:
    // The coordinates the canvas was given, next to the unrounded pixel position the plotter held
    // at that moment; keeping both lets a test check the curve's arithmetic and its rounding
    // separately.
    struct Sample {
        std::int32_t x, y;
        double pixelX, pixelY;
    };
    std::vector<Sample> lineTos;
    std::size_t moveTos = 0;
    std::size_t rectangles = 0;

    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++rectangles; }
    void MoveTo(std::int32_t, std::int32_t) override { ++moveTos; }
    void LineTo(std::int32_t x, std::int32_t y) override { lineTos.push_back({x, y, curX, curY}); }
};

struct Points {
    std::vector<double> x, y;
};

// Overwrites the front of the module's tables and sets pointCount to match; entries past the new
// count keep what they held. No size is checked here, so a caller passes x and y of equal length
// and no more than maxPoints points.
void putInTable(const Points &points)
{
    pointCount = std::int32_t(points.x.size());
    std::copy(points.x.begin(), points.x.end(), xCoords.begin());
    std::copy(points.y.begin(), points.y.end(), yCoords.begin());
}

// The samples' parameters, as the plotter steps them: from 0 by repeated
// addition of 0.01 while below 1.
std::vector<double> sampleParameters()
{
    std::vector<double> ts;
    // The sum has to be built the way the plotter builds it. 0.01 has no exact binary form, so s *
    // 0.01 would differ from the running sum in its last bits, and the reference would be
    // evaluated at slightly other parameters than the samples.
    for (double t = 0.0; t < 1.0; t = t + paramStep)
        ts.push_back(t);
    return ts;
}

// Gives the scale for the tolerances: rounding errors grow with the coordinates, so a fixed bound
// would be too strict for huge points or too loose for small ones. With 429496729 as the largest,
// 1e-12 of it is about 0.0004.
double largestMagnitude(const Points &points)
{
    double largest = 0;
    for (const double v : points.x)
        largest = std::max(largest, std::fabs(v));
    for (const double v : points.y)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

// A wandering polygon of `count` points: no two pieces alike.
Points wanderingPoints(int count)
{
    Points points;
    for (int p = 0; p < count; ++p) {
        // Point 0 is (7.25, 95) and point 1 about (14.64, 82). The sine never outweighs the 4.5
        // step, so x keeps increasing. y is rounded because the join test writes it into its text
        // as an int and must lose nothing.
        points.x.push_back(7.25 + 4.5 * p + 3.0 * std::sin(1.3 * p));
        points.y.push_back(std::round(60 + 35 * std::cos(0.9 * p)));
    }
    return points;
}

// Alternating between the two ends of what can be drawn: five times them
// is just inside the canvas's 32-bit range.
Points pointsAtTheRangesEnds(int count)
{
    // 5 * 429496729 = 2147483645, two below the largest 32-bit value; one more here would give
    // 2147483650 and overflow. A B-spline point is a weighted mean of its control points, so the
    // curve between them stays in range too.
    constexpr double edge = 429496729.0;
    Points points;
    for (int p = 0; p < count; ++p) {
        // x changes sign with period two and y with period three, so the first four points already
        // visit the four corners: (-,+), (+,-), (-,-), (+,+).
        points.x.push_back(p % 2 ? edge : -edge);
        points.y.push_back(p % 3 ? -edge : edge);
    }
    return points;
}

struct KindCase {
    std::string name;
    CurveKind kind;
    Points points;
};

// The result becomes part of a test's name, so the three kinds need different words; without them
// two cases of one degree would share a name. The return after the switch serves a value that is
// none of the three.
std::string endsName(CurveEnds ends)
{
    switch (ends) {
    case CurveEnds::open:
        return "Open";
    case CurveEnds::clamped:
        return "Clamped";
    case CurveEnds::closed:
        return "Closed";
    }
    return "";
}

std::vector<KindCase> everyKind()
{
    std::vector<KindCase> cases;
    // Three point sets for each pair of degree and ends, so degrees 1 to 5 make 45 cases.
    for (int degree = minDegree; degree <= maxDegree; ++degree) {
        for (const CurveEnds ends : {CurveEnds::open, CurveEnds::clamped, CurveEnds::closed}) {
            const CurveKind kind{degree, ends};
            const std::string name = "Degree" + std::to_string(degree) + endsName(ends);
            // degree + 1 points are the fewest that draw: a single piece with open or clamped
            // ends, but degree + 1 pieces when closed, where the points are reused around the
            // join.
            cases.push_back({name + "FewestPoints", kind, wanderingPoints(degree + 1)});
            cases.push_back({name + "ThirtyPoints", kind, wanderingPoints(maxPoints)});
            cases.push_back({name + "AtTheRangesEnds", kind, pointsAtTheRangesEnds(degree + 4)});
        }
    }
    return cases;
}

// The module's point table drawn as curveKind, how far it got kept in
// curveTraced.
class KindDrawingTest : public testing_support::ModuleStateTest {
protected:
    // A test that does not assign this draws the default kind, the uniform cubic.
    CurveKind curveKind;
    // Passed by reference so that it can be read after drawCurve has thrown; a return value would
    // be lost with the exception.
    TracedCurve curveTraced;
    // This member hides the function of the same name, so the call inside must be qualified: an
    // unqualified one would find only the one-argument member and not compile.
    void drawCurve(TCanvas &canvas) { Unit1::drawCurve(moduleState, canvas, curveKind, curveTraced); }
};

class EveryKindTest : public KindDrawingTest, public testing::WithParamInterface<KindCase> {};

TEST_P(EveryKindTest, SamplesEqualAnIndependentEvaluationBeforeRounding)
{
    const KindCase &c = GetParam();
    putInTable(c.points);
    curveKind = c.kind;
    SampleCanvas canvas;
    drawCurve(canvas);

    // The number of pieces is worked out here and not asked of pieceCount, so a wrong count there
    // cannot agree with itself. For 30 points and degree 3 it is 27 with open or clamped ends and
    // 30 when closed.
    const std::int32_t n = pointCount, k = c.kind.degree;
    const std::int32_t pieces = c.kind.ends == CurveEnds::closed ? n : n - k;
    const std::vector<double> ts = sampleParameters();
    ASSERT_EQ(ts.size(), 100u);
    // Each piece: 100 pieces of line, then the line to its end.
    ASSERT_EQ(canvas.lineTos.size(), std::size_t(pieces) * (ts.size() + 1));
    // One move fewer than lines in a piece: the closing line adds a LineTo but no MoveTo. 27
    // pieces make 2727 lines and 2700 moves.
    EXPECT_EQ(canvas.moveTos, std::size_t(pieces) * ts.size());
    EXPECT_EQ(curveTraced.wholePieces, pieces);
    EXPECT_FALSE(curveTraced.stoppedAt);

    const double tolerance = 1e-12 * largestMagnitude(c.points);
    for (std::int32_t p = 0; p < pieces; ++p) {
        for (std::size_t s = 0; s < ts.size(); ++s) {
            // A piece owns 101 consecutive lines, so sample 5 of piece 2 is at 2 * 101 + 5 = 207.
            // The asserted size above keeps this index in range.
            const auto &sample = canvas.lineTos[std::size_t(p) * (ts.size() + 1) + s];
            const auto [x, y] = testing_support::referencePoint(c.kind, c.points.x, c.points.y, p, ts[s]);
            // The kept position is in pixels and the reference in the points' own units, so the
            // scale is divided out first. Comparing before rounding shows errors far smaller than
            // a pixel.
            EXPECT_NEAR(sample.pixelX / plotScale, x, tolerance) << "piece " << p << " t " << ts[s];
            EXPECT_NEAR(sample.pixelY / plotScale, y, tolerance) << "piece " << p << " t " << ts[s];
            EXPECT_EQ(sample.x, toCanvasCoordinate(sample.pixelX));
            EXPECT_EQ(sample.y, toCanvasCoordinate(sample.pixelY));
        }
        // The piece's end, where the closing line goes.
        const PiecePolynomial piece =
            piecePolynomial(c.kind, {xCoords.data(), std::size_t(n)}, {yCoords.data(), std::size_t(n)}, p);
        // No sample has t = 1, because the stepping stops below it, so the end is compared through
        // the piece's polynomial instead.
        const auto [endX, endY] = testing_support::referencePoint(c.kind, c.points.x, c.points.y, p, 1.0);
        EXPECT_NEAR(valueAt(piece.x, k, 1.0), endX, tolerance) << "piece " << p;
        EXPECT_NEAR(valueAt(piece.y, k, 1.0), endY, tolerance) << "piece " << p;
        // The last of the piece's 101 lines, index 100 for piece 0. Its pixelX and pixelY still
        // belong to the sample before it, so only the integer coordinates are compared.
        const auto &closing = canvas.lineTos[std::size_t(p + 1) * (ts.size() + 1) - 1];
        EXPECT_EQ(closing.x, toCanvasCoordinate(valueAt(piece.x, k, 1.0) * plotScale)) << "piece " << p;
        EXPECT_EQ(closing.y, toCanvasCoordinate(valueAt(piece.y, k, 1.0) * plotScale)) << "piece " << p;
    }
}

TEST_P(EveryKindTest, BezierPointsTraceThePieceItself)
{
    // The Bézier form of each piece, evaluated by de Casteljau's scheme,
    // against the independent evaluation.
    const KindCase &c = GetParam();
    // This test works on the case's vectors directly and never fills the module's table.
    const std::int32_t n = std::int32_t(c.points.x.size());
    const std::int32_t pieces = pieceCount(c.kind, n);
    const double tolerance = 1e-12 * largestMagnitude(c.points);
    for (std::int32_t p = 0; p < pieces; ++p) {
        const BezierPiece bezier = bezierPiece(c.kind, c.points.x, c.points.y, p);
        ASSERT_EQ(bezier.degree, c.kind.degree);
        // The two ends are the sharpest check of the control points: at 0 the scheme returns the
        // first one unchanged, and at 1 the last.
        for (const double t : {0.0, 0.25, 0.5, 0.99, 1.0}) {
            // Copies, because the scheme overwrites its input and the next t needs the original
            // control points.
            auto x = bezier.x, y = bezier.y;
            // Round r blends neighbours and leaves one value fewer, until x[0] is the point. Going
            // up in q is what allows working in place: x[q + 1] still holds the previous round's
            // value when x[q] needs it. For 0, 10, 20 at t = 0.5 the rounds give 5, 15 and then
            // 10.
            for (int r = 1; r <= bezier.degree; ++r)
                for (int q = 0; q + r <= bezier.degree; ++q) {
                    x[std::size_t(q)] = (1 - t) * x[std::size_t(q)] + t * x[std::size_t(q + 1)];
                    y[std::size_t(q)] = (1 - t) * y[std::size_t(q)] + t * y[std::size_t(q + 1)];
                }
            const auto [rx, ry] = testing_support::referencePoint(c.kind, c.points.x, c.points.y, p, t);
            EXPECT_NEAR(x[0], rx, tolerance) << "piece " << p << " t " << t;
            EXPECT_NEAR(y[0], ry, tolerance) << "piece " << p << " t " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CurveKinds, EveryKindTest, testing::ValuesIn(everyKind()), testing_support::CaseName());

class CurveKindTest : public KindDrawingTest {};

TEST_F(CurveKindTest, FewerPointsThanTheKindNeedsDrawNoCurve)
{
    for (int degree = minDegree; degree <= maxDegree; ++degree) {
        for (const CurveEnds ends : {CurveEnds::open, CurveEnds::clamped, CurveEnds::closed}) {
            curveKind = {degree, ends};
            // One point short of the degree + 1 a curve needs; degree 1 gets a single point.
            putInTable(wanderingPoints(degree));
            SampleCanvas canvas;
            drawCurve(canvas);
            EXPECT_TRUE(canvas.lineTos.empty()) << degree << endsName(ends);
            EXPECT_EQ(canvas.moveTos, 0u) << degree << endsName(ends);
            EXPECT_EQ(pieceCount(curveKind, degree), 0) << degree << endsName(ends);
            EXPECT_EQ(pieceCount(curveKind, degree + 1), ends == CurveEnds::closed ? degree + 1 : 1);
        }
    }
}

TEST_F(CurveKindTest, ADegreeBeyondTheEvaluatorsDrawsNoCurve)
{
    putInTable(wanderingPoints(maxPoints));
    // With 30 closed points, degrees -1, 0 and 6 are not short of points, so only the limit on the
    // degree itself can make their count zero.
    for (const int degree : {-1, 0, 6, 31}) {
        curveKind = {degree, CurveEnds::closed};
        EXPECT_EQ(pieceCount(curveKind, maxPoints), 0) << degree;
        SampleCanvas canvas;
        drawCurve(canvas);
        EXPECT_TRUE(canvas.lineTos.empty()) << degree;
    }
}

TEST_F(CurveKindTest, ClampedEndsStartAtTheFirstPointAndEndAtTheLast)
{
    const Points points = wanderingPoints(9);
    for (int degree = minDegree; degree <= maxDegree; ++degree) {
        const CurveKind kind{degree, CurveEnds::clamped};
        const PiecePolynomial first = piecePolynomial(kind, points.x, points.y, 0);
        // Clamped ends give 9 - degree pieces, so the last has index 8 - degree: 5 for the cubic.
        const PiecePolynomial last = piecePolynomial(kind, points.x, points.y, pieceCount(kind, 9) - 1);
        // The coefficient of t^0 is the value at t = 0, so the start of a piece can be read
        // without evaluating it.
        EXPECT_NEAR(first.x[0], points.x.front(), 1e-12) << degree;
        EXPECT_NEAR(first.y[0], points.y.front(), 1e-12) << degree;
        EXPECT_NEAR(valueAt(last.x, degree, 1.0), points.x.back(), 1e-12) << degree;
        EXPECT_NEAR(valueAt(last.y, degree, 1.0), points.y.back(), 1e-12) << degree;
    }
}

TEST_F(CurveKindTest, AClosedCurveEndsWhereItBegan)
{
    const Points points = wanderingPoints(7);
    for (int degree = minDegree; degree <= maxDegree; ++degree) {
        const CurveKind kind{degree, CurveEnds::closed};
        const PiecePolynomial first = piecePolynomial(kind, points.x, points.y, 0);
        // Seven closed points make seven pieces whatever the degree, hence index 6 for the last.
        const PiecePolynomial last = piecePolynomial(kind, points.x, points.y, 6);
        EXPECT_NEAR(valueAt(last.x, degree, 1.0), first.x[0], 1e-12) << degree;
        EXPECT_NEAR(valueAt(last.y, degree, 1.0), first.y[0], 1e-12) << degree;
    }
}

TEST_F(CurveKindTest, KnotVectorsOfEachKind)
{
    // Five points of degree 2 need 5 + 2 + 1 = 8 knots. Clamping repeats each end value three
    // times, degree + 1, and leaves 1 and 2 inside. Closing adds two control points at the end, so
    // 7 + 2 + 1 = 10 knots.
    EXPECT_EQ(knotVector({2, CurveEnds::open}, 5), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(knotVector({2, CurveEnds::clamped}, 5), (std::vector<double>{0, 0, 0, 1, 2, 3, 3, 3}));
    EXPECT_EQ(knotVector({2, CurveEnds::closed}, 5), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The two added control points are the first two again: 5 maps to 0 and 6 to 1.
    for (const std::int32_t j : {0, 4, 5, 6})
        EXPECT_EQ(controlPointIndex({2, CurveEnds::closed}, 5, j), j % 5);
}

TEST_F(CurveKindTest, TheDefaultKindsGeneralEvaluationIsTheUniformCubic)
{
    const Points points = wanderingPoints(maxPoints);
    putInTable(points);
    // Segments count from 1 and pieces from 0, hence segment - 1 below; 30 points give segments 1
    // to 27.
    for (std::int32_t segment = 1; segment <= maxPoints - 3; ++segment) {
        paramT = 0.0;
        // Works from the module's table and leaves its result in the module's ax and ay variables,
        // so they must be read before the next segment's call replaces them.
        setCoefficients(segment);
        const PiecePolynomial piece = piecePolynomial(CurveKind{}, points.x, points.y, segment - 1);
        const double scale = largestMagnitude(points);
        const double cubicX[] = {ax0, ax1, ax2, ax3}, cubicY[] = {ay0, ay1, ay2, ay3};
        for (std::size_t m = 0; m < 4; ++m) {
            EXPECT_NEAR(piece.x[m], cubicX[m], 1e-12 * scale) << segment << " t^" << m;
            EXPECT_NEAR(piece.y[m], cubicY[m], 1e-12 * scale) << segment << " t^" << m;
        }
        for (const double t : sampleParameters()) {
            const double x = (((ax3 * t + ax2) * t + ax1) * t + ax0), y = (((ay3 * t + ay2) * t + ay1) * t + ay0);
            EXPECT_NEAR(valueAt(piece.x, 3, t), x, 1e-12 * scale) << segment << " " << t;
            EXPECT_NEAR(valueAt(piece.y, 3, t), y, 1e-12 * scale) << segment << " " << t;
        }
    }
}

TEST_F(CurveKindTest, ARangeErrorStopsTheCurveAsTheCubicsDoes)
{
    // The third piece of the quadratic leaves the canvas's range: the two
    // before are drawn whole, the error is the cubic's own, and how far the
    // curve got is kept.
    const std::string cubicMessage = testing_support::messageOf<EOverflow>([this] {
        // curveKind is still the default here. Four points make one cubic piece with x = 3e9 * t^3
        // / 6, which, five times enlarged, passes the 32-bit limit at about t = 0.95.
        putInTable({{0, 0, 0, 3e9}, {0, 0, 0, 0}});
        SampleCanvas canvas;
        drawCurve(canvas);
    });
    // Without this, two draws that both failed to throw could yield equal messages and pass the
    // comparison below.
    ASSERT_NE(cubicMessage, "<no error>");
    curveKind = {2, CurveEnds::open};
    // Pieces use points 0 to 2, 1 to 3 and 2 to 4, so only the third meets 3e9. There x is about
    // 3e9 * t^2 / 2, and the first sample out of range is the one at about 0.54.
    putInTable({{0, 10, 20, 30, 3e9}, {0, 0, 0, 0, 0}});
    SampleCanvas canvas;
    EXPECT_EQ(testing_support::messageOf<EOverflow>([&] { drawCurve(canvas); }), cubicMessage);
    EXPECT_EQ(curveTraced.wholePieces, 2);
    ASSERT_TRUE(curveTraced.stoppedAt);
    EXPECT_GT(*curveTraced.stoppedAt, 0.0);
    EXPECT_LT(*curveTraced.stoppedAt, 1.0);
    EXPECT_EQ(paramT, *curveTraced.stoppedAt);
    // Every sample drawn before the failed one, and no more.
    std::size_t before = 0;
    // Repeats the plotter's own additions, so t meets stoppedAt exactly and the failed sample is
    // left out. Here that counts 54 samples, and 2 * 101 + 54 = 256 lines.
    for (double t = 0.0; t < *curveTraced.stoppedAt; t = t + paramStep)
        ++before;
    EXPECT_EQ(canvas.lineTos.size(), 2 * std::size_t(101) + before);
}

TEST_F(CurveKindTest, TheDefaultKindKeepsHowFarItGotToo)
{
    putInTable({{0, 10, 20, 30, 3e9}, {0, 0, 0, 0, 0}});
    SampleCanvas canvas;
    EXPECT_THROW(drawCurve(canvas), EOverflow);
    // The same points as a cubic have two pieces, and only the second, on points 1 to 4, reaches
    // 3e9.
    EXPECT_EQ(curveTraced.wholePieces, 1);
    ASSERT_TRUE(curveTraced.stoppedAt);
    EXPECT_EQ(*curveTraced.stoppedAt, paramT);
    std::size_t before = 0;
    for (double t = 0.0; t < *curveTraced.stoppedAt; t = t + paramStep)
        ++before;
    EXPECT_EQ(canvas.lineTos.size(), std::size_t(101) + before);
}

} // namespace

namespace {

using testing_support::RecordingArea;

// Joins are told from other rectangles by their brush alone. The loop that strips the marks in the
// test below repeats this condition, so the two must change together.
std::vector<CanvasCall> joinMarks(const std::vector<CanvasCall> &calls)
{
    std::vector<CanvasCall> marks;
    for (const CanvasCall &call : calls)
        if (call.kind == CanvasCall::Kind::Rectangle && call.brush == 0xc05010)
            marks.push_back(call);
    return marks;
}

TEST_F(CurveKindTest, SegmentJoinsMarkEveryKnotOverTheCurveWhenShown)
{
    // Nine points give 6, 7 and 9 pieces for these kinds, and so 7, 8 and 9 marks.
    for (const CurveKind &kind : {CurveKind{}, CurveKind{2, CurveEnds::clamped}, CurveKind{4, CurveEnds::closed}}) {
        const Points points = wanderingPoints(9);
        curveKind = kind;
        std::string text;
        for (std::size_t p = 0; p < points.x.size(); ++p)
            text += (p ? " " : "") + std::to_string(points.x[p]) + " " + std::to_string(int(points.y[p]));
        RecordingArea off(770, 504);
        PlotOutcome outcome;
        // The first flag shows control points and the second segment joins, so the two runs differ
        // in the joins alone.
        plotOnto(moduleState, off, "9", text, {false, false, kind}, outcome);
        EXPECT_TRUE(joinMarks(off.canvas.calls).empty());

        RecordingArea on(770, 504);
        plotOnto(moduleState, on, "9", text, {false, true, kind}, outcome);
        const auto marks = joinMarks(on.canvas.calls);
        // Open and clamped ends add the curve's end; a closed curve ends at its start.
        const std::int32_t pieces = pieceCount(kind, 9);
        ASSERT_EQ(marks.size(), std::size_t(kind.ends == CurveEnds::closed ? pieces : pieces + 1));
        for (std::int32_t p = 0; p < pieces; ++p) {
            // Taken from the module's table, which holds the numbers as read from the text, and
            // not from points, whose x has more digits.
            const PiecePolynomial piece = piecePolynomial(kind, {xCoords.data(), 9}, {yCoords.data(), 9}, p);
            const CanvasCall &mark = marks[std::size_t(p)];
            // The mark starts one pixel before the join and spans three: a join at 100 gives x1 =
            // 99 and x2 = 102.
            EXPECT_EQ(mark.x1 + 1, toCanvasCoordinate(piece.x[0] * plotScale)) << p;
            EXPECT_EQ(mark.y1 + 1, toCanvasCoordinate(piece.y[0] * plotScale)) << p;
            EXPECT_EQ(mark.x2 - mark.x1, 3);
        }
        // Drawn over the curve: after its last line, and the curve's pen back.
        EXPECT_EQ(on.canvas.calls.back(), marks.back());
        EXPECT_EQ(on.canvas.Pen, TPen{});
        // And the curve itself the same as without them.
        std::vector<CanvasCall> withoutMarks;
        for (const CanvasCall &call : on.canvas.calls)
            if (!(call.kind == CanvasCall::Kind::Rectangle && call.brush == 0xc05010))
                withoutMarks.push_back(call);
        // Compares the remaining calls in order and in full, so a mark that disturbed a line, a
        // move or another rectangle would show.
        EXPECT_EQ(withoutMarks, off.canvas.calls);
    }
}

} // namespace
