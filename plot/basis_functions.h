// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What makes the curve where it is: the B-spline basis functions N_j,k on
// its knots, which weigh the control points at each parameter, and de
// Boor's construction of one point of the curve, level by level. Both on
// the knots' own parameter u (knot_vector.h), not a piece's.
#pragma once

#include "plot/curve_kind.h"
#include "plot/knot_vector.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Unit1 {

// The span u lies in: the last i with u_i <= u < u_(i+1) among the spans
// that are not empty, from the first knot to the last; u at or beyond the
// last knot (or the range's end) takes the last span before it. None when
// there are no spans or u is not finite.
std::optional<std::int32_t> knotSpanAt(const CurveKnots &knots, double u, bool withinRange);

// The k + 1 basis functions that can be other than 0 at u in span i:
// N_(i-k+s),k(u) for s = 0 .. k, by the Cox-de Boor recursion in its
// triangular form. An index below 0 or from controls on is no function of
// the curve's; its value is 0 here.
std::array<double, maxDegree + 1> basisInSpan(const CurveKnots &knots, std::int32_t span, double u);

// N_j,k(u) for every control point j of the curve (0 .. controls - 1), at
// any u from the first knot to the last (0 outside).
std::vector<double> basisValues(const CurveKnots &knots, double u);

// The weight of each of the count points at u: its function's value, or
// for a closed curve the sum over the control points that are that point.
std::vector<double> pointWeights(const CurveKind &kind, const CurveKnots &knots, std::int32_t count, double u);

struct ConstructionPoint {
    double x, y;

    friend bool operator==(const ConstructionPoint &, const ConstructionPoint &) = default;
};

// De Boor's construction of the curve's point at u in [t_k, t_m]:
// levels[0] the k + 1 control points the span uses, levels[r] the k + 1 - r
// points the r-th level makes from them, levels[k] the one point on the
// curve. points[s] is which of the count points levels[0][s] is.
struct Construction {
    double at = 0;
    std::int32_t span = 0;
    std::vector<std::int32_t> points;
    std::vector<std::vector<ConstructionPoint>> levels;
};

// None when the points make no curve or u lies outside its range (or is not
// finite).
std::optional<Construction> construction(const CurveKind &kind, std::span<const double> xs,
                                         std::span<const double> ys, double u);

// The part of the curve that point p weighs on (the pieces of its
// functions' support), in input units: one run of samples for each stretch
// of pieces, 100 a piece and its end; a closed curve's point may have two.
std::vector<std::vector<ConstructionPoint>> supportOnTheCurve(const CurveKind &kind, std::span<const double> xs,
                                                              std::span<const double> ys, std::int32_t p);

} // namespace Unit1
