// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/basis_functions.h"

#include "plot/bspline_pieces.h"

#include <cmath>
#include <cstddef>

namespace Unit1 {

// Scans the spans in order, so a u on a knot goes to the span that starts there: with knots 0, 1,
// 2, u = 1 gives span 1, not 0. The scan needs knots in ascending order.
std::optional<std::int32_t> knotSpanAt(const CurveKnots &knots, double u, bool withinRange)
{
    if (knots.u.empty() || !std::isfinite(u))
        return std::nullopt;
    const std::int32_t k = knots.degree;
    // Within the range only spans k to controls - 1 are tried, the ones for which all k + 1
    // controls i - k .. i exist.
    const std::int32_t first = withinRange ? k : 0;
    const std::int32_t last = withinRange ? knots.controls : std::int32_t(knots.u.size()) - 1;
    std::optional<std::int32_t> span;
    for (std::int32_t i = first; i < last; ++i) {
        const double from = knots.u[std::size_t(i)], to = knots.u[std::size_t(i + 1)];
        if (from == to)
            continue;
        // The last span that starts at or before u; u beyond the end stays in
        // the last one.
        if (from <= u || !span)
            span = i;
        if (u < to)
            break;
    }
    return span;
}

// Doesn't check that u lies in the span: at the span's end, or past it, the result is that span's
// own polynomials carried on. drawBasisFunctions relies on this for the last sample of each span.
std::array<double, maxDegree + 1> basisInSpan(const CurveKnots &knots, std::int32_t span, double u)
{
    const int k = knots.degree;
    const auto knot = [&](std::int32_t j) -> std::optional<double> {
        if (j < 0 || j >= std::int32_t(knots.u.size()))
            return std::nullopt;
        return knots.u[std::size_t(j)];
    };
    // n[s] holds N_(span-r+s),r as r grows from 0; beyond the knots there
    // is no function, and a term over an empty interval is none.
    std::array<double, maxDegree + 1> n{};
    // For k = 2 on knots one apart, u halfway along the span gives 1, then 0.5 0.5, then 0.125
    // 0.75 0.125; each level sums to 1.
    n[0] = 1.0;
    for (int r = 1; r <= k; ++r) {
        // A separate array, because next[s] needs both n[s - 1] and n[s] of the level before;
        // filling n in place would overwrite the first of them.
        std::array<double, maxDegree + 1> next{};
        for (int s = 0; s <= r; ++s) {
            const std::int32_t j = span - r + s;
            double value = 0;
            // (u - u_j) / (u_(j+r) - u_j) N_j,r-1: N_j,r-1 is n[s - 1].
            if (s > 0) {
                const auto a = knot(j), b = knot(j + r);
                if (a && b && *b != *a)
                    value += (u - *a) / (*b - *a) * n[std::size_t(s - 1)];
            }
            // (u_(j+r+1) - u) / (u_(j+r+1) - u_(j+1)) N_(j+1),r-1: n[s].
            if (s < r) {
                const auto a = knot(j + 1), b = knot(j + r + 1);
                if (a && b && *b != *a)
                    value += (*b - u) / (*b - *a) * n[std::size_t(s)];
            }
            next[std::size_t(s)] = value;
        }
        n = next;
    }
    return n;
}

std::vector<double> basisValues(const CurveKnots &knots, double u)
{
    std::vector<double> values(std::size_t(knots.controls), 0.0);
    // Written as a negated test so that NaN is turned away too.
    if (knots.u.empty() || !(u >= knots.u.front() && u <= knots.u.back()))
        return values;
    const auto span = knotSpanAt(knots, u, false);
    if (!span)
        return values;
    const auto n = basisInSpan(knots, *span, u);
    for (int s = 0; s <= knots.degree; ++s) {
        const std::int32_t j = *span - knots.degree + s;
        // Near the ends some of the k + 1 functions belong to no control: for k = 3 in span 0, j
        // runs from -3 to 0 and only the last is kept.
        if (j >= 0 && j < knots.controls)
            values[std::size_t(j)] = n[std::size_t(s)];
    }
    return values;
}

std::vector<double> pointWeights(const CurveKind &kind, const CurveKnots &knots, std::int32_t count, double u)
{
    std::vector<double> weights(std::size_t(std::max(0, count)), 0.0);
    const std::vector<double> values = basisValues(knots, u);
    // Adds rather than assigns, since a closed curve repeats its first points: with 5 points,
    // controls 1 and 6 both count towards point 1. The knots must come from the same kind and
    // count, or the index can pass the end of weights.
    for (std::size_t j = 0; j < values.size() && count > 0; ++j)
        weights[std::size_t(controlPointIndex(kind, count, std::int32_t(j)))] += values[j];
    return weights;
}

std::optional<Construction> construction(const CurveKind &kind, std::span<const double> xs,
                                         std::span<const double> ys, double u)
{
    const auto count = std::int32_t(xs.size());
    const CurveKnots knots = curveKnots(kind, count);
    const auto range = parameterRange(knots);
    if (!range || !(u >= range->from && u <= range->to))
        return std::nullopt;
    // Asking for a span within the range puts u at the range's end into the last span inside it,
    // so the control indices below stay valid.
    const auto span = knotSpanAt(knots, u, true);
    if (!span)
        return std::nullopt;
    const int k = knots.degree;
    const std::int32_t i = *span;
    Construction built;
    built.at = u;
    built.span = i;
    std::vector<ConstructionPoint> level;
    for (int s = 0; s <= k; ++s) {
        const std::int32_t p = controlPointIndex(kind, count, i - k + s);
        built.points.push_back(p);
        level.push_back({xs[std::size_t(p)], ys[std::size_t(p)]});
    }
    built.levels.push_back(level);
    // Level r: d_j = (1 - a) d_(j-1) + a d_j for j = i - k + r .. i, with
    // a = (u - u_j) / (u_(j+k+1-r) - u_j).
    for (int r = 1; r <= k; ++r) {
        // This reference lasts only until the push_back below, which may move the levels; next is
        // therefore filled completely first.
        const std::vector<ConstructionPoint> &before = built.levels.back();
        std::vector<ConstructionPoint> next;
        for (int s = 0; s + r <= k; ++s) {
            const std::int32_t j = i - k + r + s;
            const double from = knots.u[std::size_t(j)], to = knots.u[std::size_t(j + k + 1 - r)];
            // The divisor can't be 0: u_j is at or before the span's start and the other knot at
            // or after its end, and the span isn't empty. So a also stays between 0 and 1.
            const double a = (u - from) / (to - from);
            next.push_back({(1.0 - a) * before[std::size_t(s)].x + a * before[std::size_t(s + 1)].x,
                            (1.0 - a) * before[std::size_t(s)].y + a * before[std::size_t(s + 1)].y});
        }
        built.levels.push_back(std::move(next));
    }
    return built;
}

std::vector<std::vector<ConstructionPoint>> supportOnTheCurve(const CurveKind &kind, std::span<const double> xs,
                                                              std::span<const double> ys, std::int32_t p)
{
    std::vector<std::vector<ConstructionPoint>> runs;
    const auto count = std::int32_t(xs.size());
    const CurveKnots knots = curveKnots(kind, count);
    const int k = knots.degree;
    std::optional<std::int32_t> lastPiece;
    for (std::int32_t piece = 0; piece < std::int32_t(knots.spans.size()); ++piece) {
        const std::int32_t i = knots.spans[std::size_t(piece)];
        // Span i holds the functions of controls i - k .. i.
        bool weighs = false;
        for (std::int32_t j = i - k; j <= i; ++j)
            weighs = weighs || controlPointIndex(kind, count, j) == p;
        if (!weighs)
            continue;
        // A gap in the piece numbers starts a new run. For a closed cubic on 6 points with evenly
        // spaced knots, point 1 weighs on pieces 0, 1, 4 and 5, giving two runs; they aren't
        // joined across the curve's start.
        if (!lastPiece || *lastPiece + 1 != piece)
            runs.emplace_back();
        lastPiece = piece;
        const PiecePolynomial polynomial = piecePolynomial(knots, kind, xs, ys, piece);
        // Both ends are sampled, so neighbouring pieces in a run repeat their shared point.
        for (int s = 0; s <= 100; ++s) {
            const double t = s / 100.0;
            runs.back().push_back({valueAt(polynomial.x, polynomial.degree, t), valueAt(polynomial.y, polynomial.degree, t)});
        }
    }
    return runs;
}

} // namespace Unit1
