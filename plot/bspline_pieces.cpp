// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/bspline_pieces.h"

#include <algorithm>
#include <cstddef>

namespace Unit1 {

std::int32_t pieceCount(const CurveKind &kind, std::int32_t count)
{
    // A degree beyond those the evaluator knows makes no curve.
    if (kind.degree < minDegree || kind.degree > maxDegree || count < fewestPoints(kind))
        return 0;
    if (!usesOwnKnots(kind, count))
        return kind.ends == CurveEnds::closed ? count : count - kind.degree;
    return std::int32_t(curveKnots(kind, count).spans.size());
}

std::vector<double> knotVector(const CurveKind &kind, std::int32_t count)
{
    return usesOwnKnots(kind, count) ? kind.knots : presetKnots(kind, count);
}

std::int32_t controlPointIndex(const CurveKind &kind, std::int32_t count, std::int32_t j)
{
    return kind.ends == CurveEnds::closed ? j % count : j;
}

namespace {

// The knots around one piece: u_(i-k+1) .. u_(i+k) for the span i = k + piece,
// which are all de Boor's scheme reads, at offsets from u_i.
struct LocalKnots {
    int degree;
    std::array<double, 2 * maxDegree> u; // u[a] is u_(i-k+1+a) - u_i
    double at(int offset) const { return u[std::size_t(offset + degree - 1)]; } // u_(i+offset) - u_i
};

// In units of the span's own length, so that the piece's parameter runs
// from 0 to 1 whatever the knots; the ends' own knots are one apart, and
// their offsets are as they were.
LocalKnots localKnots(const CurveKnots &knots, std::int32_t span)
{
    const int k = knots.degree;
    const double start = knots.u[std::size_t(span)];
    const double length = knots.u[std::size_t(span + 1)] - start;
    LocalKnots local{k, {}};
    for (int a = 0; a < 2 * k; ++a)
        local.u[std::size_t(a)] = (knots.u[std::size_t(span - k + 1 + a)] - start) / length;
    return local;
}

// The control points the span reads, d_0 .. d_k, one coordinate.
std::array<double, maxDegree + 1> pieceControls(const CurveKind &kind, std::span<const double> values,
                                                std::int32_t span)
{
    const std::int32_t count = std::int32_t(values.size());
    std::array<double, maxDegree + 1> d{};
    for (int s = 0; s <= kind.degree; ++s)
        d[std::size_t(s)] = values[std::size_t(controlPointIndex(kind, count, span - kind.degree + s))];
    return d;
}

// de Boor's scheme with the curve parameter t left open: each point of the
// triangle is a polynomial in t, and the last one is the piece's. Both
// coordinates at once, as they share every weight.
void polynomialOf(const LocalKnots &knots, const std::array<double, maxDegree + 1> &xControls,
                  const std::array<double, maxDegree + 1> &yControls, PieceCoefficients &x, PieceCoefficients &y)
{
    const int k = knots.degree;
    // dx[s][m]: coefficient of t^m of triangle point s (control point p + s).
    std::array<PieceCoefficients, maxDegree + 1> dx{}, dy{};
    for (int s = 0; s <= k; ++s) {
        dx[std::size_t(s)][0] = xControls[std::size_t(s)];
        dy[std::size_t(s)][0] = yControls[std::size_t(s)];
    }
    const auto step = [](PieceCoefficients &point, const PieceCoefficients &before, int r, double alpha0,
                         double slope) {
        for (int m = r; m >= 0; --m) {
            const double constant = (1.0 - alpha0) * before[std::size_t(m)] + alpha0 * point[std::size_t(m)];
            const double linear = m > 0 ? slope * (point[std::size_t(m - 1)] - before[std::size_t(m - 1)]) : 0.0;
            point[std::size_t(m)] = constant + linear;
        }
    };
    for (int r = 1; r <= k; ++r) {
        for (int s = k; s >= r; --s) {
            // alpha = (u - u_j) / (u_(j+k+1-r) - u_j) with u = u_i + t and
            // j = i - k + s: a line in t.
            const double from = knots.at(s - k), to = knots.at(s + 1 - r);
            const double slope = 1.0 / (to - from);
            const double alpha0 = -from * slope;
            step(dx[std::size_t(s)], dx[std::size_t(s - 1)], r, alpha0, slope);
            step(dy[std::size_t(s)], dy[std::size_t(s - 1)], r, alpha0, slope);
        }
    }
    x = dx[std::size_t(k)];
    y = dy[std::size_t(k)];
}

// The blossom of the piece at the arguments x_1 .. x_k, by the same scheme
// with argument x_r at level r.
double blossomOf(const LocalKnots &knots, std::array<double, maxDegree + 1> d,
                 const std::array<double, maxDegree> &arguments)
{
    const int k = knots.degree;
    for (int r = 1; r <= k; ++r) {
        const double u = arguments[std::size_t(r - 1)];
        for (int s = k; s >= r; --s) {
            const double from = knots.at(s - k), to = knots.at(s + 1 - r);
            const double alpha = (u - from) / (to - from);
            d[std::size_t(s)] = (1.0 - alpha) * d[std::size_t(s - 1)] + alpha * d[std::size_t(s)];
        }
    }
    return d[std::size_t(k)];
}

} // namespace

PiecePolynomial piecePolynomial(const CurveKnots &curve, const CurveKind &kind, std::span<const double> xs,
                                std::span<const double> ys, std::int32_t piece)
{
    const std::int32_t span = curve.spans[std::size_t(piece)];
    const LocalKnots knots = localKnots(curve, span);
    PiecePolynomial polynomial{kind.degree, {}, {}};
    polynomialOf(knots, pieceControls(kind, xs, span), pieceControls(kind, ys, span), polynomial.x, polynomial.y);
    return polynomial;
}

PiecePolynomial piecePolynomial(const CurveKind &kind, std::span<const double> xs, std::span<const double> ys,
                                std::int32_t piece)
{
    return piecePolynomial(curveKnots(kind, std::int32_t(xs.size())), kind, xs, ys, piece);
}

BezierPiece bezierPiece(const CurveKind &kind, std::span<const double> xs, std::span<const double> ys,
                        std::int32_t piece)
{
    const int k = kind.degree;
    const CurveKnots curve = curveKnots(kind, std::int32_t(xs.size()));
    const std::int32_t span = curve.spans[std::size_t(piece)];
    const LocalKnots knots = localKnots(curve, span);
    const auto dx = pieceControls(kind, xs, span), dy = pieceControls(kind, ys, span);
    BezierPiece bezier{k, {}, {}};
    // Bézier point q is the blossom at the piece's start taken k - q times
    // and its end q times.
    for (int q = 0; q <= k; ++q) {
        std::array<double, maxDegree> arguments{};
        for (int r = 0; r < k; ++r)
            arguments[std::size_t(r)] = r < k - q ? 0.0 : 1.0;
        bezier.x[std::size_t(q)] = blossomOf(knots, dx, arguments);
        bezier.y[std::size_t(q)] = blossomOf(knots, dy, arguments);
    }
    return bezier;
}

} // namespace Unit1
