// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The knot vector behind a curve: the ends' own (open: uniform; clamped:
// the end knots repeated k + 1 times; closed: uniform over the points and
// the first k again), or one a person set, kept non-decreasing with no knot
// repeated more than the degree inside the curve's range. The curve on m
// control points of degree k has knots t0 .. t(m+k) and runs over
// [t_k, t_m]; each span of knots there that is not empty is one piece.
#pragma once

#include "plot/curve_kind.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Unit1 {

// How many control points the curve on count points uses: count, or for a
// closed curve those followed by the first k again.
std::int32_t controlCount(const CurveKind &kind, std::int32_t count);

// How many knots the curve takes: controlCount + k + 1.
std::int32_t knotCount(const CurveKind &kind, std::int32_t count);

// The ends' own knots for count points, whatever knots kind holds.
std::vector<double> presetKnots(const CurveKind &kind, std::int32_t count);

// Why knots cannot be those of the curve of kind's degree and ends on
// count points, as a sentence without its full stop; none when they can.
std::optional<std::string> knotsRefusal(std::span<const double> knots, const CurveKind &kind, std::int32_t count);

// Whether the curve is drawn with the knots kind holds: there are some and
// they fit count points.
bool usesOwnKnots(const CurveKind &kind, std::int32_t count);

// The knots to keep for knots set on count points: none where they are the
// ends' own, so that a uniform curve keeps no knots.
std::vector<double> keptKnots(std::vector<double> knots, const CurveKind &kind, std::int32_t count);

// The knots set on count points after point `at` is inserted (before it, as
// the new point at) or removed: a knot added halfway into the span the
// point's function centres on, or that knot taken out, so that the knots
// still fit. Knots that did not fit before stay as they were; ones that
// would not fit after become none, the ends' own.
std::vector<double> knotsWithPointInserted(const CurveKind &kind, std::int32_t count, std::int32_t at);
std::vector<double> knotsWithPointRemoved(const CurveKind &kind, std::int32_t count, std::int32_t at);

// The knots a curve is drawn with and its pieces: the spans [u_i, u_(i+1)]
// with k <= i < m that are not empty, in order. A span of no length (a
// repeated knot) is no piece and draws nothing.
struct CurveKnots {
    int degree = 0;
    std::int32_t controls = 0;
    std::vector<double> u;
    std::vector<std::int32_t> spans;
};

// For a degree outside 1 to 5 or fewer than k + 1 points, no pieces.
CurveKnots curveKnots(const CurveKind &kind, std::int32_t count);

// The curve's parameter range [t_k, t_m]; none when it has no piece.
struct ParameterRange {
    double from, to;
};
std::optional<ParameterRange> parameterRange(const CurveKnots &knots);

// The shortest decimal that reads back to the same double, as knots are
// written and told.
std::string knotText(double value);

} // namespace Unit1
