// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// An evaluation of a B-spline to compare the plotter's against, worked out
// another way: the knot vector written out from its definition, and the
// curve as the sum of the control points weighted by the Cox-de Boor
// recursion of the basis functions, in long double.
#pragma once

#include "plot/curve_kind.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace testing_support {

// Knots for m control points of degree k: uniform 0, 1, ...; clamped with
// the first and the last repeated k + 1 times and 1, 2, ... between.
inline std::vector<double> referenceKnots(const Unit1::CurveKind &kind, int count)
{
    const int k = kind.degree;
    std::vector<double> knots;
    if (kind.ends == Unit1::CurveEnds::clamped) {
        for (int j = 0; j <= k; ++j)
            knots.push_back(0);
        for (int j = 1; j < count - k; ++j)
            knots.push_back(j);
        for (int j = 0; j <= k; ++j)
            knots.push_back(count - k);
    } else {
        const int controls = kind.ends == Unit1::CurveEnds::closed ? count + k : count;
        for (int j = 0; j <= controls + k; ++j)
            knots.push_back(j);
    }
    return knots;
}

// N_(j,r)(u) on the knots, with the recursion's start in the one span
// `span` (so that u at the span's right end still belongs to it); a term
// over an empty knot interval is none.
inline long double referenceBasis(const std::vector<double> &u, int span, int j, int r, long double at)
{
    if (r == 0)
        return j == span ? 1.0L : 0.0L;
    long double value = 0;
    const long double left = (long double)u[std::size_t(j + r)] - u[std::size_t(j)];
    if (left != 0)
        value += (at - u[std::size_t(j)]) / left * referenceBasis(u, span, j, r - 1, at);
    const long double right = (long double)u[std::size_t(j + r + 1)] - u[std::size_t(j + 1)];
    if (right != 0)
        value += (u[std::size_t(j + r + 1)] - at) / right * referenceBasis(u, span, j + 1, r - 1, at);
    return value;
}

// The curve on points (xs, ys) at parameter t of piece `piece` (0 from the
// start): the sum over every control point, closed curves wrapping around.
inline std::pair<double, double> referencePoint(const Unit1::CurveKind &kind, const std::vector<double> &xs,
                                                const std::vector<double> &ys, int piece, double t)
{
    const int count = int(xs.size()), k = kind.degree;
    const std::vector<double> knots = referenceKnots(kind, count);
    const int controls = int(knots.size()) - k - 1;
    const int span = k + piece;
    const long double at = (long double)knots[std::size_t(span)] + t;
    long double x = 0, y = 0;
    for (int j = 0; j < controls; ++j) {
        const long double weight = referenceBasis(knots, span, j, k, at);
        x += weight * xs[std::size_t(j % count)];
        y += weight * ys[std::size_t(j % count)];
    }
    return {double(x), double(y)};
}

// The curve on any knots u of degree k at parameter at, the control points
// wrapping around the count points as a closed curve's do, with the
// recursion started in span `span`.
inline std::pair<long double, long double> referencePointOnKnots(const std::vector<double> &u, int k,
                                                                 const std::vector<double> &xs,
                                                                 const std::vector<double> &ys, int span,
                                                                 long double at)
{
    const int count = int(xs.size());
    const int controls = int(u.size()) - k - 1;
    long double x = 0, y = 0;
    for (int j = 0; j < controls; ++j) {
        const long double weight = referenceBasis(u, span, j, k, at);
        x += weight * xs[std::size_t(j % count)];
        y += weight * ys[std::size_t(j % count)];
    }
    return {x, y};
}

// De Boor's levels at u in span `span` worked out another way: Boehm's
// insertion of u into the whole knot vector, r times for level r, in long
// double; level r is the new control points that the r-th insertion makes
// (points span - k + r .. span after it).
inline std::vector<std::vector<std::pair<long double, long double>>>
referenceLevels(const std::vector<double> &knots, int k, const std::vector<double> &xs,
                const std::vector<double> &ys, int span, long double u)
{
    const int count = int(xs.size());
    std::vector<long double> t(knots.begin(), knots.end());
    std::vector<std::pair<long double, long double>> p;
    for (int j = 0; j + k + 1 < int(knots.size()); ++j)
        p.push_back({xs[std::size_t(j % count)], ys[std::size_t(j % count)]});
    std::vector<std::vector<std::pair<long double, long double>>> levels;
    levels.emplace_back(p.begin() + (span - k), p.begin() + span + 1);
    int i = span;
    for (int r = 1; r <= k; ++r) {
        // Inserting u once into t, which holds u r - 1 times already after
        // t_i: every control point is made anew from the old ones.
        std::vector<std::pair<long double, long double>> q;
        for (int j = 0; j <= int(p.size()); ++j) {
            if (j <= i - k) {
                q.push_back(p[std::size_t(j)]);
            } else if (j > i) {
                q.push_back(p[std::size_t(j - 1)]);
            } else {
                const long double a = (u - t[std::size_t(j)]) / (t[std::size_t(j + k)] - t[std::size_t(j)]);
                q.push_back({(1 - a) * p[std::size_t(j - 1)].first + a * p[std::size_t(j)].first,
                             (1 - a) * p[std::size_t(j - 1)].second + a * p[std::size_t(j)].second});
            }
        }
        t.insert(t.begin() + i + 1, u);
        p = q;
        // The points this insertion made that the next one reads: the
        // last one made is the level before's, as u is now a knot.
        levels.emplace_back(p.begin() + (span - k + r), p.begin() + span + 1);
        ++i;
    }
    return levels;
}

} // namespace testing_support
