// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Which B-spline the points make: its degree and how its ends are treated.
// The default, degree 3 with open ends, is the uniform cubic the plot
// command has always drawn; every other kind is drawn by the general
// evaluator beside it.
#pragma once

namespace Unit1 {

enum class CurveEnds {
    open, // uniform knots: n points of degree k give n - k pieces
    clamped, // end knots repeated k + 1 times: from the first point to the last
    closed, // periodic: the points wrap around, n pieces
};

inline constexpr int minDegree = 1;
inline constexpr int maxDegree = 5;

struct CurveKind {
    int degree = 3;
    CurveEnds ends = CurveEnds::open;

    friend bool operator==(const CurveKind &, const CurveKind &) = default;
};

// Whether kind is the plot command's own uniform cubic.
constexpr bool isDefaultKind(const CurveKind &kind) { return kind == CurveKind{}; }

} // namespace Unit1
