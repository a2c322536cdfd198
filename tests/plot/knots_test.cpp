// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Curves on knots a person set: the knots' checks, the curve traced on any
// knots against an evaluation worked out another way (Cox-de Boor in long
// double), the basis functions and their sum, and de Boor's construction
// level by level against Boehm's knot insertion.
#include "plot/basis_functions.h"
#include "plot/bspline_pieces.h"
#include "plot/knot_vector.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/reference_bspline.h"
#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Unit1;

// Stands in for a real canvas and keeps the lines a trace draws, so that the tests can compare the
// curve before rounding. LineTo receives whole pixels, so it also stores curX and curY as they
// stand at the moment of the call. Read later, they would hold a later position.
class SampleCanvas : public TCanvas {
public:
    struct Sample {
        std::int32_t x, y;
        double pixelX, pixelY;
    };
    std::vector<Sample> lineTos;
    std::size_t moveTos = 0;

    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override { ++moveTos; }
    void LineTo(std::int32_t x, std::int32_t y) override { lineTos.push_back({x, y, curX, curY}); }
};

struct Points {
    std::vector<double> x, y;
};

// The points follow from their index, so a failure repeats exactly. x gains at least 0.8 a step,
// since the sine term takes back at most 3.64 of the 4.5, while y swings between 25 and 95 in
// whole numbers. Point 0 is (7.25, 95) and point 1 about (14.64, 82).
Points wanderingPoints(int count)
{
    Points points;
    for (int p = 0; p < count; ++p) {
        points.x.push_back(7.25 + 4.5 * p + 3.0 * std::sin(1.3 * p));
        points.y.push_back(std::round(60 + 35 * std::cos(0.9 * p)));
    }
    return points;
}

// Fills the module's shared table, which drawCurve reads. Entries past the new count keep their
// old values, and the count is not checked against the table's size, so a caller must pass no more
// points than fit.
void putInTable(const Points &points)
{
    pointCount = std::int32_t(points.x.size());
    std::copy(points.x.begin(), points.x.end(), xCoords.begin());
    std::copy(points.y.begin(), points.y.end(), yCoords.begin());
}

// Rounding errors grow with the size of the coordinates, so the tests multiply this by 1e-12 for
// their tolerance. The nine wandering points reach 95 in y, which allows 9.5e-11.
double largestMagnitude(const Points &points)
{
    double largest = 0;
    for (const double v : points.x)
        largest = std::max(largest, std::fabs(v));
    for (const double v : points.y)
        largest = std::max(largest, std::fabs(v));
    return largest;
}

std::string endsName(CurveEnds ends)
{
    return ends == CurveEnds::open ? "Open" : ends == CurveEnds::clamped ? "Clamped" : "Closed";
}

// Irregular but increasing: j + 0.4 sin(1.7 j) grows by at least 0.3.
std::vector<double> irregularKnots(int count, double from = 0, double scale = 1)
{
    std::vector<double> knots;
    for (int j = 0; j < count; ++j)
        knots.push_back(from + scale * (j + 0.4 * std::sin(1.7 * j)));
    return knots;
}

struct KnotsCase {
    std::string name;
    CurveKind kind;
    Points points;
};

// Builds the knot vectors that the KnotsTest tests share. The names become test names, so they
// must stay unique and hold only letters, digits and underscores.
std::vector<KnotsCase> knotCases()
{
    std::vector<KnotsCase> cases;
    for (int k = minDegree; k <= maxDegree; ++k) {
        const std::string degree = "Degree" + std::to_string(k);
        for (const CurveEnds ends : {CurveEnds::open, CurveEnds::closed}) {
            const int n = 9;
            const CurveKind preset{k, ends};
            // Open ends take n + k + 1 knots and closed ends n + 2k + 1, as the wrapped points
            // count again: for nine points of degree 2 that is 12 and 14.
            const int knots = knotCount(preset, n);
            cases.push_back({degree + endsName(ends) + "Irregular", {k, ends, irregularKnots(knots)}, wanderingPoints(n)});
            // Far from 0 and close together: the pieces' own parameter keeps the digits.
            cases.push_back({degree + endsName(ends) + "FarAndNarrow", {k, ends, irregularKnots(knots, 1e3, 1e-2)},
                             wanderingPoints(n)});
        }
        // A knot repeated up to the degree inside the range: the span between is no piece.
        for (int times = 2; times <= k; ++times) {
            // Twelve points, not nine, keep the repeats inside the range. It runs from knot k to
            // knot 12, and the last knot overwritten is 2k + 1, which is 11 at degree 5.
            std::vector<double> knots = irregularKnots(knotCount({k, CurveEnds::open}, 12));
            // Copying the earlier value forward lowers the later knots, so the order still holds.
            // With degree 2 and two times, knot 5 takes the value of knot 4.
            for (int r = 1; r < times; ++r)
                knots[std::size_t(k + 2 + r)] = knots[std::size_t(k + 2)];
            cases.push_back({degree + "Repeated" + std::to_string(times) + "Times", {k, CurveEnds::open, knots},
                             wanderingPoints(12)});
        }
        // Clamped ends with irregular knots between.
        std::vector<double> clamped = irregularKnots(knotCount({k, CurveEnds::clamped}, 8));
        // The first k + 1 knots take the value of knot k and the last k + 1 that of knot 8, the
        // two ends of the range. The range itself does not move, and the knots between stay
        // irregular.
        for (int j = 0; j <= k; ++j) {
            clamped[std::size_t(j)] = clamped[std::size_t(k)];
            clamped[clamped.size() - 1 - std::size_t(j)] = clamped[clamped.size() - 1 - std::size_t(k)];
        }
        cases.push_back({degree + "ClampedIrregular", {k, CurveEnds::clamped, clamped}, wanderingPoints(8)});
    }
    return cases;
}

// The module's point table drawn as curveKind, how far it got kept in
// curveTraced.
class KindDrawingTest : public testing_support::ModuleStateTest {
protected:
    CurveKind curveKind;
    TracedCurve curveTraced;
    // Hides the function of the same name, so the call inside must be qualified with Unit1. Tests
    // set curveKind first and read curveTraced afterwards.
    void drawCurve(TCanvas &canvas) { Unit1::drawCurve(moduleState, canvas, curveKind, curveTraced); }
};

class KnotsTest : public KindDrawingTest, public testing::WithParamInterface<KnotsCase> {};

// The spans of the range that are not empty, worked out from the knots.
std::vector<int> nonEmptySpans(const std::vector<double> &u, int k)
{
    std::vector<int> spans;
    // The range runs from knot k to the knot k places before the last. Twelve open points of
    // degree 2 have 15 knots, so i goes from 2 to 11, ten spans. If knot 5 repeats knot 4, span 4
    // drops out and nine remain.
    for (int i = k; i + k + 1 < int(u.size()); ++i)
        if (u[std::size_t(i)] < u[std::size_t(i + 1)])
            spans.push_back(i);
    return spans;
}

// Draws the table through the module, then walks the recorded lines span by span beside the
// reference evaluation.
TEST_P(KnotsTest, TheCurveEqualsAnIndependentEvaluationBeforeRounding)
{
    const KnotsCase &c = GetParam();
    // Refused knots would be replaced by the ends' own when drawing, and the comparison below
    // would then be against a different curve.
    ASSERT_EQ(knotsRefusal(c.kind.knots, c.kind, std::int32_t(c.points.x.size())), std::nullopt);
    putInTable(c.points);
    curveKind = c.kind;
    SampleCanvas canvas;
    drawCurve(canvas);

    const int k = c.kind.degree;
    const std::vector<int> spans = nonEmptySpans(c.kind.knots, k);
    std::vector<double> ts;
    // The parameter is summed step by step rather than multiplied out, because the rounding of the
    // sum decides the exact values and how many of them fall below 1. Both must match the trace.
    for (double t = 0.0; t < 1.0; t = t + paramStep)
        ts.push_back(t);
    // A piece gives one line for each parameter value and one more to close it at its end. An
    // empty span gives none.
    ASSERT_EQ(canvas.lineTos.size(), spans.size() * (ts.size() + 1));
    EXPECT_EQ(curveTraced.wholePieces, std::int32_t(spans.size()));
    EXPECT_EQ(pieceCount(c.kind, pointCount), std::int32_t(spans.size()));

    const double tolerance = 1e-12 * largestMagnitude(c.points);
    for (std::size_t p = 0; p < spans.size(); ++p) {
        const int i = spans[p];
        // The trace's parameter runs from 0 to 1 within a piece, while the reference takes the
        // knots' own parameter, so t is mapped onto the span in long double.
        const long double from = c.kind.knots[std::size_t(i)], to = c.kind.knots[std::size_t(i + 1)];
        for (std::size_t s = 0; s <= ts.size(); ++s) {
            // Lines lie piece after piece, ts.size() + 1 to a piece, and the last index of a piece
            // is its closing line, where t is exactly 1.
            const auto &sample = canvas.lineTos[p * (ts.size() + 1) + s];
            const long double t = s < ts.size() ? ts[s] : 1.0L;
            const auto [x, y] =
                testing_support::referencePointOnKnots(c.kind.knots, k, c.points.x, c.points.y, i, from + t * (to - from));
            if (s < ts.size()) {
                // Dividing by plotScale brings the pixel position back to the table's units, in
                // which the tolerance is measured.
                EXPECT_NEAR(sample.pixelX / plotScale, double(x), tolerance) << "span " << i << " t " << ts[s];
                EXPECT_NEAR(sample.pixelY / plotScale, double(y), tolerance) << "span " << i << " t " << ts[s];
            } else {
                // The closing line ends at the piece's end, rounded.
                EXPECT_LE(std::abs(sample.x - double(x) * plotScale), 0.5 + 1e-6) << "span " << i;
                // Rounding to the nearest pixel moves a coordinate by at most half a pixel. The
                // extra 1e-6 leaves room for a value that lies almost on the half.
                EXPECT_LE(std::abs(sample.y - double(y) * plotScale), 0.5 + 1e-6) << "span " << i;
            }
        }
    }
}

// Checks the functions one by one against the reference, then their sum, at 1001 places from one
// end of the range to the other.
TEST_P(KnotsTest, TheBasisFunctionsAreCoxDeBoorsAndSumToOneOverTheRange)
{
    const KnotsCase &c = GetParam();
    const auto n = std::int32_t(c.points.x.size());
    const CurveKnots knots = curveKnots(c.kind, n);
    ASSERT_EQ(knots.u, c.kind.knots);
    const int k = c.kind.degree;
    const auto range = parameterRange(knots);
    ASSERT_TRUE(range);
    for (int step = 0; step <= 1000; ++step) {
        // The last step takes the range's end itself, since the formula could round to a value
        // just beside it, and the end is a case worth meeting exactly.
        const double u = step == 1000 ? range->to : range->from + (range->to - range->from) * step / 1000;
        const std::vector<double> values = basisValues(knots, u);
        // There is one function for each control, and a closed curve has k more controls than
        // points: nine points of degree 2 give 11.
        ASSERT_EQ(values.size(), std::size_t(knots.controls));
        const auto span = knotSpanAt(knots, u, true);
        ASSERT_TRUE(span);
        long double sum = 0;
        for (std::size_t j = 0; j < values.size(); ++j) {
            sum += values[j];
            // The reference is handed the span instead of finding its own, so both sides settle
            // alike at a knot, where two spans meet.
            const long double expected = testing_support::referenceBasis(c.kind.knots, *span, int(j), k, u);
            EXPECT_NEAR(values[j], double(expected), 1e-12) << "N_" << j << " at " << u;
        }
        EXPECT_NEAR(double(sum), 1.0, 1e-12) << "at " << u;
        // A point's weight is its functions' together.
        const std::vector<double> weights = pointWeights(c.kind, knots, n, u);
        // Gathering the functions by point must not change their total, also where a closed
        // curve's wrapped point has two of them.
        double weightSum = 0;
        for (const double w : weights)
            weightSum += w;
        EXPECT_NEAR(weightSum, 1.0, 1e-12) << "at " << u;
    }
}

// Compares the whole triangle of intermediate points, not just its tip, so an error in a middle
// level shows where it arises.
TEST_P(KnotsTest, EachLevelOfTheConstructionIsBoehmsInsertion)
{
    const KnotsCase &c = GetParam();
    const int k = c.kind.degree;
    const double tolerance = 1e-12 * largestMagnitude(c.points);
    const CurveKnots knots = curveKnots(c.kind, std::int32_t(c.points.x.size()));
    const auto range = parameterRange(knots);
    ASSERT_TRUE(range);
    // Inside pieces, at knots, and at both ends of the range.
    std::vector<double> at{range->from, range->to};
    for (int step = 1; step < 40; ++step)
        at.push_back(range->from + (range->to - range->from) * step / 40);
    // Knots k to controls bound the range's spans, both ends included. At a knot some blending
    // ratios become 0 or 1, and repeated knots leave spans of no width.
    for (int i = k; i <= knots.controls; ++i)
        at.push_back(c.kind.knots[std::size_t(i)]);
    for (const double u : at) {
        const auto built = construction(c.kind, c.points.x, c.points.y, u);
        ASSERT_TRUE(built) << u;
        // Level 0 holds the k + 1 control points in play, and each further level has one point
        // fewer: 4, 3, 2 and 1 for degree 3.
        ASSERT_EQ(built->levels.size(), std::size_t(k + 1));
        // At a knot the construction may belong to either neighbouring span, so the reference
        // follows the span that was chosen.
        const auto reference =
            testing_support::referenceLevels(c.kind.knots, k, c.points.x, c.points.y, built->span, u);
        for (int r = 0; r <= k; ++r) {
            ASSERT_EQ(built->levels[std::size_t(r)].size(), std::size_t(k + 1 - r));
            ASSERT_EQ(reference[std::size_t(r)].size(), std::size_t(k + 1 - r));
            for (std::size_t s = 0; s < built->levels[std::size_t(r)].size(); ++s) {
                EXPECT_NEAR(built->levels[std::size_t(r)][s].x, double(reference[std::size_t(r)][s].first), tolerance)
                    << "u " << u << " level " << r << " point " << s;
                EXPECT_NEAR(built->levels[std::size_t(r)][s].y, double(reference[std::size_t(r)][s].second), tolerance)
                    << "u " << u << " level " << r << " point " << s;
            }
        }
        // The last level is the curve's point.
        const auto [x, y] =
            testing_support::referencePointOnKnots(c.kind.knots, k, c.points.x, c.points.y, built->span, u);
        EXPECT_NEAR(built->levels.back().front().x, double(x), tolerance) << u;
        EXPECT_NEAR(built->levels.back().front().y, double(y), tolerance) << u;
    }
}

// The case list is built before a test's set-up runs, so knotCases must not depend on the module's
// state.
INSTANTIATE_TEST_SUITE_P(Knots, KnotsTest, testing::ValuesIn(knotCases()), testing_support::CaseName());

// The candidate knots stand apart from kind, whose own list stays empty, so that kind also
// describes the preset to fall back on. The text in why must match to the letter.
struct RefusedCase {
    std::string name;
    CurveKind kind;
    std::int32_t count;
    std::vector<double> knots;
    std::string why;
};

// Several lists break more than one rule, so the expected texts also fix which check speaks first.
// The infinite knot is followed by a smaller one, yet is reported as not finite.
std::vector<RefusedCase> refusedCases()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Where the count is not the point, it fits: degree 6 with 8 points gets its 15 knots. In
    // WiderThanNumbers the spread would be 3.4e308, beyond a double's largest value of about
    // 1.8e308. In TooClose the spread is 3, so different knots must lie 3e-9 apart, and these
    // differ by 1e-12.
    return {
        {"TooFew", {2, CurveEnds::open}, 5, {0, 1, 2, 3, 4, 5, 6}, "7 knots are given, but 5 points of degree 2 take 8 (n + k + 1)"},
        {"TooMany", {3, CurveEnds::open}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "9 knots are given, but 4 points of degree 3 take 8 (n + k + 1)"},
        {"OneKnot", {1, CurveEnds::open}, 2, {0}, "1 knot is given, but 2 points of degree 1 take 4 (n + k + 1)"},
        {"ClosedCountsTheWrappedPoints", {2, CurveEnds::closed}, 5, {0, 1, 2, 3, 4, 5, 6, 7},
         "8 knots are given, but 5 points of degree 2 with closed ends take 10 (n + 2k + 1)"},
        {"TooFewPoints", {3, CurveEnds::open}, 3, {0, 1, 2, 3, 4, 5, 6}, "3 points are too few for degree 3, which takes 4"},
        {"OnePoint", {1, CurveEnds::open}, 1, {0, 1, 2}, "1 point is too few for degree 1, which takes 2"},
        {"Infinite", {1, CurveEnds::open}, 2, {0, 1, inf, 3}, "t2 is not a finite number"},
        {"NotANumber", {1, CurveEnds::open}, 2, {nan, 1, 2, 3}, "t0 is not a finite number"},
        {"Decreasing", {2, CurveEnds::open}, 3, {0, 1, 2, 1.5, 4, 5}, "t3 (1.5) is less than t2 (2): knots never decrease"},
        {"RepeatedInsideTheRange", {2, CurveEnds::open}, 6, {0, 1, 2, 3, 3, 3, 6, 7, 8},
         "t3 to t5 are all 3: inside the curve's range a knot may be repeated at most 2 times (the degree)"},
        {"RepeatedBeyondTheEnds", {2, CurveEnds::open}, 4, {0, 0, 0, 0, 1, 2, 3},
         "t0 to t3 are all 0: a knot may be repeated at most 3 times (the degree plus one)"},
        {"EmptyRange", {2, CurveEnds::open}, 3, {-2, -1, 0, 0, 1, 2}, "the curve's range from t2 to t3 is empty: t3 must be greater than t2"},
        {"WiderThanNumbers", {1, CurveEnds::open}, 2, {-1.7e308, 0, 1, 1.7e308}, "the knots spread wider than numbers reach"},
        {"TooClose", {1, CurveEnds::open}, 2, {0, 1, 1 + 1e-12, 3}, "t1 (1) and t2 (1.000000000001) are too close: knots that differ must be a billionth of their spread apart"},
        {"UnknownDegree", {6, CurveEnds::open}, 8, std::vector<double>(15, 0.0), "degree 6 is not one of 1 to 5"},
    };
}

class RefusedKnotsTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedKnotsTest, SaysWhy)
{
    const RefusedCase &c = GetParam();
    EXPECT_EQ(knotsRefusal(c.knots, c.kind, c.count).value_or("<accepted>"), c.why);
    // Knots that do not fit are not drawn: the ends' own are.
    CurveKind kind = c.kind;
    kind.knots = c.knots;
    EXPECT_FALSE(usesOwnKnots(kind, c.count));
    // The preset is compared only where there is a curve to draw: enough points for the degree,
    // and a degree in range. TooFewPoints, OnePoint and UnknownDegree therefore stop above.
    if (c.count >= c.kind.degree + 1 && c.kind.degree <= maxDegree) {
        EXPECT_EQ(knotVector(kind, c.count), presetKnots(c.kind, c.count));
    }
}

INSTANTIATE_TEST_SUITE_P(Knots, RefusedKnotsTest, testing::ValuesIn(refusedCases()), testing_support::CaseName());

class KnotPresetsTest : public KindDrawingTest {};

// Presets must pass the same checks as typed knots, and keeping one must give an empty list, the
// form that means the ends' own knots.
TEST_F(KnotPresetsTest, TheEndsOwnKnotsAreAcceptedAndKeptAsNone)
{
    for (int k = minDegree; k <= maxDegree; ++k) {
        for (const CurveEnds ends : {CurveEnds::open, CurveEnds::clamped, CurveEnds::closed}) {
            // The counts are the fewest points a degree can take, a middling number, and the most
            // allowed.
            for (const std::int32_t n : {k + 1, 12, maxPoints}) {
                const CurveKind kind{k, ends};
                const std::vector<double> preset = presetKnots(kind, n);
                EXPECT_EQ(preset, knotVector(kind, n));
                EXPECT_EQ(knotsRefusal(preset, kind, n), std::nullopt) << k << endsName(ends) << n;
                EXPECT_TRUE(keptKnots(preset, kind, n).empty());
                std::vector<double> moved = preset;
                // Knot k + 1 is the first after the start of the range, so this small shift makes
                // the list differ from the preset.
                moved[std::size_t(k) + 1] -= 0.25;
                // With the fewest points and ends that do not close, knot k + 1 is the end of the
                // range rather than a knot inside it, and that case is left out.
                if (n > k + 1 || ends == CurveEnds::closed) {
                    EXPECT_EQ(keptKnots(moved, kind, n), moved) << k << endsName(ends) << n;
                }
            }
        }
    }
}

TEST_F(KnotPresetsTest, KnotsThatDoNotFitTheCountDrawTheEndsOwnCurve)
{
    // Knots kept for nine points, drawn with ten: the curve is today's.
    const Points points = wanderingPoints(10);
    putInTable(points);
    SampleCanvas uniform;
    drawCurve(uniform);
    // The default kind is open and of degree 3, so nine points take 13 knots while the ten in the
    // table need 14.
    curveKind.knots = irregularKnots(knotCount({}, 9));
    SampleCanvas kept;
    drawCurve(kept);
    ASSERT_EQ(kept.lineTos.size(), uniform.lineTos.size());
    for (std::size_t s = 0; s < kept.lineTos.size(); ++s) {
        EXPECT_EQ(kept.lineTos[s].x, uniform.lineTos[s].x) << s;
        EXPECT_EQ(kept.lineTos[s].y, uniform.lineTos[s].y) << s;
    }
    // Fitting knots change it.
    curveKind.knots = irregularKnots(knotCount({}, 10));
    SampleCanvas own;
    drawCurve(own);
    // Both vectors have seven spans that are not empty, so the number of lines agrees and they can
    // be compared one to one.
    ASSERT_EQ(own.lineTos.size(), uniform.lineTos.size());
    std::size_t differ = 0;
    for (std::size_t s = 0; s < own.lineTos.size(); ++s)
        differ += own.lineTos[s].x != uniform.lineTos[s].x || own.lineTos[s].y != uniform.lineTos[s].y;
    // Lines are compared in whole pixels, where different curves can still coincide, so more than
    // half must differ rather than every one.
    EXPECT_GT(differ, own.lineTos.size() / 2);
}

TEST_F(KnotPresetsTest, AConstructionOutsideTheRangeOrOfNoCurveIsNone)
{
    const Points points = wanderingPoints(6);
    const CurveKind kind{};
    // Six points of degree 3 have the knots 0 to 9 and the range 3 to 6. Both of its ends belong
    // to it.
    EXPECT_TRUE(construction(kind, points.x, points.y, 3.0));
    EXPECT_TRUE(construction(kind, points.x, points.y, 6.0));
    // A NaN is neither below the start nor above the end, so it has to be turned away as well as
    // the plain outsiders.
    for (const double u : {2.999, 6.001, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(construction(kind, points.x, points.y, u)) << u;
    const Points three = wanderingPoints(3);
    // Degree 3 needs four points, so three make no curve, whatever the parameter.
    EXPECT_FALSE(construction(kind, three.x, three.y, 3.0));
    // The control points a closed curve's construction uses wrap around.
    const auto closed = construction({2, CurveEnds::closed}, points.x, points.y, 7.5);
    ASSERT_TRUE(closed);
    // Degree 2 with six points has eight controls, the last two being points 0 and 1 again. At 7.5
    // the span is 7, which uses controls 5, 6 and 7, and these are points 5, 0 and 1.
    EXPECT_EQ(closed->points, (std::vector<std::int32_t>{5, 0, 1}));
}

} // namespace
