// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve as a vector path: each piece as one Bézier segment of its own
// degree (a line, a quadratic, a cubic), and the quartic and quintic pieces,
// which vector formats cannot hold, as cubics close to them.
#pragma once

#include "plot/curve_kind.h"
#include "plot/unit1.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Unit1 {

struct PathPoint {
    double x, y;

    friend bool operator==(const PathPoint &, const PathPoint &) = default;
};

// A Bézier segment of degree 1 to 3: points p[0] (its start) to p[degree]
// (its end).
struct PathSegment {
    int degree = 1;
    std::array<PathPoint, 4> p{};
    // Which piece of the curve it belongs to, from 0.
    std::int32_t piece = 0;
};

// How far the quartic and quintic pieces' cubics may stray, in pixels, at
// most: they are within it at every parameter, and so every sample is.
inline constexpr double cubicTolerance = 0.005;

// The curve of the kind on the points in pixels (input units times
// plotScale, not rounded), as far as `traced` says it was drawn: its whole
// pieces, then the part of the next up to the last sample drawn before the
// range error. One segment follows another where it ends.
std::vector<PathSegment> curveSegments(const CurveKind &kind, std::span<const double> xs,
                                       std::span<const double> ys, const TracedCurve &traced);

// One point of a segment, by de Casteljau's scheme.
PathPoint pointOf(const PathSegment &segment, double t);

// The part of a segment between parameters a and b (0 <= a < b <= 1).
PathSegment partOf(const PathSegment &segment, double a, double b);

} // namespace Unit1
