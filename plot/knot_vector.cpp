// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/knot_vector.h"

#include "plot/shortest_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace Unit1 {

namespace {

// Builds, checks and edits the knots of a curve, with nothing kept between calls. knotsRefusal is
// the gate: curveKnots takes a kind's own knots only when they pass it and otherwise uses
// presetKnots. An empty knot list stands for the preset, so an edit that lands on the preset, or
// on knots the gate refuses, hands back an empty list.
bool knownDegree(const CurveKind &kind)
{
    return kind.degree >= minDegree && kind.degree <= maxDegree;
}

std::string knotName(std::size_t j)
{
    // Appended, not summed: GCC 12 at -O2 takes the sum for an overlapping copy.
    std::string name = "t";
    name += std::to_string(j);
    return name;
}

// Knots that differ must be this much of their whole spread apart: closer,
// a piece's polynomial in its own parameter would lose every digit.
constexpr double closestShare = 1e-9;

} // namespace

std::string knotText(double value)
{
    return shortestText(value);
}

std::int32_t controlCount(const CurveKind &kind, std::int32_t count)
{
    return kind.ends == CurveEnds::closed ? count + kind.degree : count;
}

// Five points of degree 3 take 9 knots, or 12 when closed, where controlCount gives 8.
std::int32_t knotCount(const CurveKind &kind, std::int32_t count)
{
    return controlCount(kind, count) + kind.degree + 1;
}

std::vector<double> presetKnots(const CurveKind &kind, std::int32_t count)
{
    const int k = kind.degree;
    // The floor of 0 keeps a negative count from turning into a huge unsigned size.
    std::vector<double> knots(std::size_t(std::max(0, knotCount(kind, count))));
    for (std::size_t j = 0; j < knots.size(); ++j) {
        const auto at = std::int32_t(j);
        // Clamped, 5 points of degree 3 give 0 0 0 0 1 2 2 2 2; other ends give 0 to 8. The inner
        // max keeps clamp's upper bound from falling below its lower one when count is less than
        // k.
        knots[j] = kind.ends == CurveEnds::clamped ? double(std::clamp(at - k, 0, std::max(0, count - k))) : double(at);
    }
    return knots;
}

// Returns the first reason found, or none if the knots fit. The order matters, as later checks
// index and subtract on the strength of earlier ones.
std::optional<std::string> knotsRefusal(std::span<const double> knots, const CurveKind &kind, std::int32_t count)
{
    const int k = kind.degree;
    if (!knownDegree(kind))
        return "degree " + std::to_string(k) + " is not one of 1 to 5";
    if (count < k + 1)
        return std::to_string(count) + (count == 1 ? " point is" : " points are") + " too few for degree " +
               std::to_string(k) + ", which takes " + std::to_string(k + 1);
    const std::int32_t m = controlCount(kind, count);
    const std::size_t wanted = std::size_t(knotCount(kind, count));
    // Past this check the vector is not empty and indices k and m are both inside it.
    if (knots.size() != wanted) {
        const bool closed = kind.ends == CurveEnds::closed;
        return std::to_string(knots.size()) + (knots.size() == 1 ? " knot is" : " knots are") + " given, but " +
               std::to_string(count) + " points of degree " + std::to_string(k) +
               (closed ? " with closed ends take " : " take ") + std::to_string(wanted) +
               (closed ? " (n + 2k + 1)" : " (n + k + 1)");
    }
    // Must come before the order check: a NaN compares false with everything and would pass it.
    for (std::size_t j = 0; j < knots.size(); ++j)
        if (!std::isfinite(knots[j]))
            return knotName(j) + " is not a finite number";
    for (std::size_t j = 1; j < knots.size(); ++j)
        if (knots[j] < knots[j - 1])
            return knotName(j) + " (" + knotText(knots[j]) + ") is less than " + knotName(j - 1) + " (" +
                   knotText(knots[j - 1]) + "): knots never decrease";
    // Two finite knots can still overflow here: -1e308 and 1e308 are 2e308 apart, which is
    // infinite.
    const double spread = knots.back() - knots.front();
    if (!std::isfinite(spread))
        return "the knots spread wider than numbers reach";
    const double from = knots[std::size_t(k)], to = knots[std::size_t(m)];
    // Runs of equal knots: at most k + 1 anywhere, at most k inside the
    // curve's range, where k + 1 would break the curve in two.
    for (std::size_t first = 0; first < knots.size();) {
        std::size_t last = first;
        while (last + 1 < knots.size() && knots[last + 1] == knots[first])
            ++last;
        const std::size_t times = last - first + 1;
        // Strictly inside, so knots equal to either end of the range may repeat k + 1 times, as in
        // 0 0 0 0 1 1 1 1 for degree 3.
        const bool inside = knots[first] > from && knots[first] < to;
        const std::string run = knotName(first) + " to " + knotName(last) + " are all " + knotText(knots[first]);
        if (times > std::size_t(k + 1))
            return run + ": a knot may be repeated at most " + std::to_string(k + 1) + " times (the degree plus one)";
        if (inside && times > std::size_t(k))
            return run + ": inside the curve's range a knot may be repeated at most " + std::to_string(k) +
                   " times (the degree)";
        first = last + 1;
    }
    // Short runs can still leave no range: 0 1 2 3 3 4 5 6 with 4 points of degree 3 runs from 3
    // to 3.
    if (!(from < to))
        return "the curve's range from " + knotName(std::size_t(k)) + " to " + knotName(std::size_t(m)) +
               " is empty: " + knotName(std::size_t(m)) + " must be greater than " + knotName(std::size_t(k));
    for (std::size_t j = 1; j < knots.size(); ++j) {
        const double gap = knots[j] - knots[j - 1];
        // Equal knots pass, since their gap is 0. With a spread of 10, unequal ones less than 1e-8
        // apart are refused.
        if (gap > 0 && gap < closestShare * spread)
            return knotName(j - 1) + " (" + knotText(knots[j - 1]) + ") and " + knotName(j) + " (" +
                   knotText(knots[j]) + ") are too close: knots that differ must be a billionth of their spread apart";
    }
    return std::nullopt;
}

bool usesOwnKnots(const CurveKind &kind, std::int32_t count)
{
    return !kind.knots.empty() && !knotsRefusal(kind.knots, kind, count);
}

std::vector<double> keptKnots(std::vector<double> knots, const CurveKind &kind, std::int32_t count)
{
    // The comparison is exact, so a knot that differs in its last bit keeps the whole list.
    if (knots == presetKnots(kind, count))
        knots.clear();
    return knots;
}

namespace {

// The knot the point at `at` centres on, inside the curve's range.
std::size_t centreKnot(const CurveKind &kind, std::int32_t at, std::int32_t last)
{
    const int k = kind.degree;
    // The lower bound of k + 1 leaves the range's first knot, at index k, alone and makes j - 1 a
    // valid index for the caller.
    return std::size_t(std::clamp(at + (k + 1) / 2, k + 1, std::max(k + 1, last)));
}

// Takes the point count after the edit, which the edited knots must fit.
std::vector<double> fittedOrNone(std::vector<double> knots, const CurveKind &kind, std::int32_t count)
{
    if (knotsRefusal(knots, kind, count))
        return {};
    return keptKnots(std::move(knots), kind, count);
}

} // namespace

std::vector<double> knotsWithPointInserted(const CurveKind &kind, std::int32_t count, std::int32_t at)
{
    if (!usesOwnKnots(kind, count))
        return kind.knots;
    std::vector<double> knots = kind.knots;
    const std::size_t j = centreKnot(kind, at, controlCount(kind, count));
    // The midpoint keeps the order. For 0 0 0 0 1.5 2 2 2 2, degree 3 and at 2, j is 4 and 0.75
    // goes in before 1.5, giving the 10 knots that 6 points take.
    knots.insert(knots.begin() + std::ptrdiff_t(j), (knots[j - 1] + knots[j]) / 2);
    return fittedOrNone(std::move(knots), kind, count + 1);
}

std::vector<double> knotsWithPointRemoved(const CurveKind &kind, std::int32_t count, std::int32_t at)
{
    if (!usesOwnKnots(kind, count))
        return kind.knots;
    std::vector<double> knots = kind.knots;
    // One less than for inserting, so that the knot ending the range, at index m, is not the one
    // erased. With only k + 1 points the bound gives way, but k points are then refused anyway.
    const std::size_t j = centreKnot(kind, at, controlCount(kind, count) - 1);
    knots.erase(knots.begin() + std::ptrdiff_t(j));
    return fittedOrNone(std::move(knots), kind, count - 1);
}

CurveKnots curveKnots(const CurveKind &kind, std::int32_t count)
{
    CurveKnots knots;
    // Leaves spans empty, which parameterRange answers with no range.
    if (!knownDegree(kind) || count < kind.degree + 1)
        return knots;
    const int k = kind.degree;
    knots.degree = k;
    knots.controls = controlCount(kind, count);
    knots.u = usesOwnKnots(kind, count) ? kind.knots : presetKnots(kind, count);
    // Repeated knots make spans of no length, which are skipped. For 0 0 0 0 1 2 2 2 2 with 5
    // controls of degree 3, the spans are 3 and 4.
    for (std::int32_t i = k; i < knots.controls; ++i)
        if (knots.u[std::size_t(i)] < knots.u[std::size_t(i + 1)])
            knots.spans.push_back(i);
    return knots;
}

std::optional<ParameterRange> parameterRange(const CurveKnots &knots)
{
    // Must precede the indexing below, since u may be empty when there are no spans.
    if (knots.spans.empty())
        return std::nullopt;
    return ParameterRange{knots.u[std::size_t(knots.degree)], knots.u[std::size_t(knots.controls)]};
}

} // namespace Unit1
