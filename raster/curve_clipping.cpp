// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "raster/curve_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {

namespace {

using Unit1::PathPoint;
using Unit1::PathSegment;

// The polynomial of one coordinate of a segment minus `level`, power form,
// constant first.
std::array<double, 4> polynomialOf(const PathSegment &segment, bool x, double level)
{
    const auto v = [&](int i) { return x ? segment.p[std::size_t(i)].x : segment.p[std::size_t(i)].y; };
    // Expands the Bézier form into powers of t. Control values 0, 10, 0 with level 3.2 give -3.2 +
    // 20t - 20t^2. Any degree but 1 or 2 is read as a cubic, using all four points.
    switch (segment.degree) {
    case 1:
        return {v(0) - level, v(1) - v(0), 0, 0};
    case 2:
        return {v(0) - level, 2 * (v(1) - v(0)), v(0) - 2 * v(1) + v(2), 0};
    default:
        return {v(0) - level, 3 * (v(1) - v(0)), 3 * (v(0) - 2 * v(1) + v(2)), v(3) - v(0) + 3 * (v(1) - v(2))};
    }
}

double valueOf(const std::array<double, 4> &c, double t)
{
    return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

// Where the polynomial changes sign inside (0, 1): between its turning
// points it is monotonic, and each change there is found by bisection.
void appendCrossings(const std::array<double, 4> &c, std::vector<double> &at)
{
    std::vector<double> bounds{0.0};
    // Turning points: roots of c1 + 2 c2 t + 3 c3 t^2.
    const double a = 3 * c[3], b = 2 * c[2], d = c[1];
    // Without two distinct real roots the slope never changes sign, so a cubic then needs no inner
    // bound.
    if (a != 0) {
        const double discriminant = b * b - 4 * a * d;
        if (discriminant > 0) {
            const double root = std::sqrt(discriminant);
            for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
                if (t > 0 && t < 1)
                    bounds.push_back(t);
        }
    } else if (b != 0) {
        // A quadratic has a single turning point: for -3.2 + 20t - 20t^2 it is -20 / -40 = 0.5,
        // where the value is 1.8, so there is one crossing on either side, at 0.2 and 0.8.
        const double t = -d / b;
        if (t > 0 && t < 1)
            bounds.push_back(t);
    }
    bounds.push_back(1.0);
    // The two roots come in descending order when a is negative.
    std::sort(bounds.begin(), bounds.end());
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        double low = bounds[i], high = bounds[i + 1];
        double lowValue = valueOf(c, low);
        const double highValue = valueOf(c, high);
        // A zero at a bound needs no cut: 0 and 1 are already in the caller's list, and at a
        // turning point the curve only touches the level and turns back.
        if ((lowValue < 0) == (highValue < 0) || lowValue == 0 || highValue == 0)
            continue;
        // Halving ends early once no double lies between low and high.
        for (int step = 0; step < 200 && high - low > 0; ++step) {
            const double middle = low + (high - low) / 2;
            if (middle <= low || middle >= high)
                break;
            const double value = valueOf(c, middle);
            // The sign change stays between low and high: the middle replaces whichever end it
            // agrees with in sign.
            if ((value < 0) == (lowValue < 0)) {
                low = middle;
                lowValue = value;
            } else {
                high = middle;
            }
        }
        at.push_back(low + (high - low) / 2);
    }
}

bool inside(const PathPoint &p, const Bounds &area)
{
    return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
}

} // namespace

// Splits each segment wherever it crosses the line through one of the area's edges, then keeps or
// drops each part whole and joins the kept ones into runs.
std::vector<CurveRun> clippedCurve(const std::vector<PathSegment> &segments, const Bounds &area)
{
    std::vector<CurveRun> runs;
    bool joined = false; // whether the last part kept ran to its segment's end
    for (const PathSegment &segment : segments) {
        const auto points = std::span(segment.p).first(std::size_t(segment.degree + 1));
        // Wholly inside, or (the segment lying in its control points' hull)
        // wholly beyond one edge.
        const bool allInside = std::all_of(points.begin(), points.end(), [&](const PathPoint &p) { return inside(p, area); });
        const auto beyond = [&](auto outside) { return std::all_of(points.begin(), points.end(), outside); };
        if (!allInside && (beyond([&](const PathPoint &p) { return p.x < area.left; }) ||
                           beyond([&](const PathPoint &p) { return p.x > area.right; }) ||
                           beyond([&](const PathPoint &p) { return p.y < area.top; }) ||
                           beyond([&](const PathPoint &p) { return p.y > area.bottom; }))) {
            // The curve has left the area, so the next part kept must start a new run.
            joined = false;
            continue;
        }
        // With 0 and 1 in the list the parts cover the whole segment; one wholly inside stays a
        // single part.
        std::vector<double> cuts{0.0, 1.0};
        if (!allInside) {
            appendCrossings(polynomialOf(segment, true, area.left), cuts);
            appendCrossings(polynomialOf(segment, true, area.right), cuts);
            appendCrossings(polynomialOf(segment, false, area.top), cuts);
            appendCrossings(polynomialOf(segment, false, area.bottom), cuts);
            // The crossings were appended edge by edge, not in order along the curve.
            std::sort(cuts.begin(), cuts.end());
        }
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double a = cuts[i], b = cuts[i + 1];
            // Equal cuts, as where the curve passes through a corner, enclose nothing.
            if (b <= a)
                continue;
            // No edge is crossed between neighbouring cuts, so the middle point answers for the
            // whole part.
            if (!allInside && !inside(Unit1::pointOf(segment, a + (b - a) / 2), area)) {
                joined = false;
                continue;
            }
            PathSegment part = Unit1::partOf(segment, a, b);
            // joined is true only after a part was kept, so runs is not empty here.
            if (joined && a == 0) {
                // Takes over the previous part's end point exactly, so rounding leaves no gap
                // within a run.
                part.p[0] = runs.back().back().p[std::size_t(runs.back().back().degree)];
                runs.back().push_back(part);
            } else {
                runs.push_back({part});
            }
            // Only a part that reaches the segment's end can be continued by the next segment. The
            // exact comparison works because 1.0 itself is in cuts.
            joined = b == 1;
        }
    }
    return runs;
}

std::vector<CurveRun> shownPartOfCurve(const std::vector<PathSegment> &segments, Size area)
{
    // A copy, since the caller's points must not move. An area 100 wide is cut at -0.5 and 100.5;
    // adding 1.0 as a double keeps even the largest int width from overflowing.
    std::vector<PathSegment> centred = segments;
    for (PathSegment &segment : centred)
        for (PathPoint &p : segment.p)
            p = {p.x + 0.5, p.y + 0.5};
    // As a QRectF of -0.5, -0.5 and the size plus 1 has them.
    return clippedCurve(centred, Bounds{-0.5, -0.5, -0.5 + (area.width + 1.0), -0.5 + (area.height + 1.0)});
}

} // namespace raster
