// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Which B-spline the points make: its degree and how its ends are treated.
// The default, degree 3 with open ends, is the uniform cubic the plot
// command has always drawn; every other kind is drawn by the general
// evaluator beside it.
#pragma once

#include <utility>
#include <vector>

namespace Unit1 {

enum class CurveEnds {
    open, // uniform knots: n points of degree k give n - k pieces
    clamped, // end knots repeated k + 1 times: from the first point to the last
    closed, // periodic: the points wrap around, n pieces
};

inline constexpr int minDegree = 1;
inline constexpr int maxDegree = 5;

struct CurveKind {
    // Written {degree, ends} where the knots are the ends' own.
    CurveKind(int degree_ = 3, CurveEnds ends_ = CurveEnds::open, std::vector<double> knots_ = {})
        : degree(degree_), ends(ends_), knots(std::move(knots_))
    {
    }

    int degree = 3;
    CurveEnds ends = CurveEnds::open;
    // The knots a person set, t0 .. t(m+k); none for the ends' own. Knots
    // that do not fit the points (plot/knot_vector.h) are kept but not used.
    std::vector<double> knots;

    friend bool operator==(const CurveKind &, const CurveKind &) = default;
};

// Whether kind is the plot command's own uniform cubic.
inline bool isDefaultKind(const CurveKind &kind)
{
    return kind.degree == 3 && kind.ends == CurveEnds::open && kind.knots.empty();
}

} // namespace Unit1
