// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The general evaluator: a B-spline of any kind and any knots, piece by
// piece. Each piece, one span of knots that is not empty, is a polynomial
// in its own parameter t from 0 (the span's first knot) to 1 (its last),
// worked out once by de Boor's algorithm and then evaluated by Horner's
// rule; the same de Boor scheme gives each piece's Bézier control points.
// The uniform cubic's own segment code stays what the plot command draws
// the default kind with.
#pragma once

#include "plot/curve_kind.h"
#include "plot/knot_vector.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Unit1 {

// The fewest points that make a curve of the kind: one piece needs k + 1.
constexpr std::int32_t fewestPoints(const CurveKind &kind) { return kind.degree + 1; }

// How many pieces count points make: with the ends' own knots n - k open
// or clamped, n closed; with knots a person set, one for each span of the
// range that is not empty; none for fewer than fewestPoints, or for a degree
// outside 1 to 5. Every other function here takes only a piece below that
// count.
std::int32_t pieceCount(const CurveKind &kind, std::int32_t count);

// The knots u_0 .. u_(m+k) the curve on m control points is drawn with
// (knot_vector.h): the count points themselves, or for a closed curve those
// followed by the first k again. With the ends' own knots piece p spans
// [u_(k+p), u_(k+p+1)], always one long.
std::vector<double> knotVector(const CurveKind &kind, std::int32_t count);

// Which of the count points is control point j of the curve (j from 0):
// j itself, but for a closed curve, which wraps around to the first ones.
std::int32_t controlPointIndex(const CurveKind &kind, std::int32_t count, std::int32_t j);

// Coefficients of one coordinate of a piece, constant term first, up to t^5.
using PieceCoefficients = std::array<double, maxDegree + 1>;

struct PiecePolynomial {
    int degree = 0;
    PieceCoefficients x{}, y{};
};

// One coordinate of the piece at t, by Horner's rule: for degree 3 the
// uniform cubic's own grouping, ((c3 t + c2) t + c1) t + c0.
inline double valueAt(const PieceCoefficients &c, int degree, double t)
{
    double value = c[std::size_t(degree)];
    for (int m = degree - 1; m >= 0; --m)
        value = value * t + c[std::size_t(m)];
    return value;
}

// The polynomial of piece `piece` (0 <= piece < pieceCount) of the curve on
// the points (xs[i], ys[i]), in input units.
PiecePolynomial piecePolynomial(const CurveKind &kind, std::span<const double> xs, std::span<const double> ys,
                                std::int32_t piece);
// The same with the curve's knots worked out once (curveKnots(kind, count)).
PiecePolynomial piecePolynomial(const CurveKnots &knots, const CurveKind &kind, std::span<const double> xs,
                                std::span<const double> ys, std::int32_t piece);

// The same piece as a Bézier curve of its own degree: degree + 1 points,
// from the piece's start to its end, in input units.
struct BezierPiece {
    int degree = 0;
    std::array<double, maxDegree + 1> x{}, y{};
};
BezierPiece bezierPiece(const CurveKind &kind, std::span<const double> xs, std::span<const double> ys,
                        std::int32_t piece);

} // namespace Unit1
