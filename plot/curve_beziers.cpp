// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_beziers.h"

#include "plot/bspline_pieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Unit1 {

namespace {

// Splits at t: the part before into `before` (if given), the part after
// into `after` (if given).
void split(const PathSegment &segment, double t, PathSegment *before, PathSegment *after)
{
    const int d = segment.degree;
    std::array<PathPoint, 4> q = segment.p;
    std::array<PathPoint, 4> left{}, right{};
    left[0] = q[0];
    right[std::size_t(d)] = q[std::size_t(d)];
    for (int r = 1; r <= d; ++r) {
        for (int i = 0; i + r <= d; ++i) {
            q[std::size_t(i)] = {(1 - t) * q[std::size_t(i)].x + t * q[std::size_t(i + 1)].x,
                                 (1 - t) * q[std::size_t(i)].y + t * q[std::size_t(i + 1)].y};
        }
        left[std::size_t(r)] = q[0];
        right[std::size_t(d - r)] = q[std::size_t(d - r)];
    }
    if (before)
        *before = {d, left, segment.piece};
    if (after)
        *after = {d, right, segment.piece};
}

// The largest parameter drawn before the sample at `stoppedAt` failed, as
// the samples step; none when the first one failed.
std::optional<double> lastSampleBefore(double stoppedAt)
{
    std::optional<double> last;
    for (double t = 0.0; t < stoppedAt; t = t + paramStep)
        last = t;
    return last;
}

double derivativeAt(const PieceCoefficients &c, int degree, double t)
{
    double value = degree * c[std::size_t(degree)];
    for (int m = degree - 1; m >= 1; --m)
        value = value * t + m * c[std::size_t(m)];
    return value;
}

// The largest fourth derivative of a quartic or quintic on [0, end], in
// pixels: it is a line in t, largest at one end.
double fourthDerivativeBound(const PieceCoefficients &c, int degree, double end)
{
    const double c4 = 24 * c[4], c5 = degree == 5 ? 120 * c[5] : 0.0;
    return std::max(std::fabs(c4), std::fabs(c4 + c5 * end)) * plotScale;
}

// A quartic or quintic piece on [0, end] as cubics that meet its points and
// slopes at equal steps: Hermite's error bound, h^4 / 384 times the fourth
// derivative, chooses the steps.
void appendAsCubics(const PiecePolynomial &piece, std::int32_t index, double end, std::vector<PathSegment> &out)
{
    const int k = piece.degree;
    const double bound = std::hypot(fourthDerivativeBound(piece.x, k, end), fourthDerivativeBound(piece.y, k, end));
    // More than a curve on the page can need; beyond, the error bound is
    // not kept, for curves of astronomical size that no page shows.
    constexpr int mostSteps = 4096;
    const double wanted = end * std::pow(bound / (384 * cubicTolerance), 0.25);
    const int steps = std::clamp(int(std::ceil(std::isfinite(wanted) ? std::min(wanted, double(mostSteps)) : 1.0)),
                                 1, mostSteps);
    const auto pointAt = [&](double t) {
        return PathPoint{valueAt(piece.x, k, t) * plotScale, valueAt(piece.y, k, t) * plotScale};
    };
    const auto slopeAt = [&](double t) {
        return PathPoint{derivativeAt(piece.x, k, t) * plotScale, derivativeAt(piece.y, k, t) * plotScale};
    };
    for (int s = 0; s < steps; ++s) {
        const double a = end * s / steps, b = end * (s + 1) / steps, third = (b - a) / 3;
        const PathPoint from = pointAt(a), to = pointAt(b), fromSlope = slopeAt(a), toSlope = slopeAt(b);
        PathSegment cubic{3,
                          {from,
                           PathPoint{from.x + third * fromSlope.x, from.y + third * fromSlope.y},
                           PathPoint{to.x - third * toSlope.x, to.y - third * toSlope.y},
                           to},
                          index};
        if (!out.empty())
            cubic.p[0] = out.back().p[std::size_t(out.back().degree)];
        out.push_back(cubic);
    }
}

} // namespace

PathPoint pointOf(const PathSegment &segment, double t)
{
    PathSegment before;
    split(segment, t, &before, nullptr);
    return before.p[std::size_t(segment.degree)];
}

PathSegment partOf(const PathSegment &segment, double a, double b)
{
    PathSegment tail = segment;
    if (a > 0)
        split(segment, a, nullptr, &tail);
    if (b >= 1)
        return tail;
    PathSegment part;
    split(tail, (b - a) / (1 - a), &part, nullptr);
    return part;
}

std::vector<PathSegment> curveSegments(const CurveKind &kind, std::span<const double> xs,
                                       std::span<const double> ys, const TracedCurve &traced)
{
    std::vector<PathSegment> segments;
    const std::int32_t pieces = std::min(pieceCount(kind, std::int32_t(xs.size())),
                                         traced.wholePieces + (traced.stoppedAt ? 1 : 0));
    for (std::int32_t p = 0; p < pieces; ++p) {
        double end = 1.0;
        if (p == traced.wholePieces) {
            const auto last = lastSampleBefore(*traced.stoppedAt);
            if (!last || *last <= 0)
                break;
            end = *last;
        }
        if (kind.degree > 3) {
            appendAsCubics(piecePolynomial(kind, xs, ys, p), p, end, segments);
            continue;
        }
        const BezierPiece bezier = bezierPiece(kind, xs, ys, p);
        PathSegment segment{bezier.degree, {}, p};
        for (int q = 0; q <= bezier.degree; ++q)
            segment.p[std::size_t(q)] = {bezier.x[std::size_t(q)] * plotScale, bezier.y[std::size_t(q)] * plotScale};
        if (end < 1.0)
            split(segment, end, &segment, nullptr);
        // One path: each segment starts where the one before ended.
        if (!segments.empty())
            segment.p[0] = segments.back().p[std::size_t(segments.back().degree)];
        segments.push_back(segment);
    }
    return segments;
}

} // namespace Unit1
