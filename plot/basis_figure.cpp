// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/basis_figure.h"

#include "plot/basis_functions.h"
#include "plot/unit1.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Unit1 {

namespace {

constexpr std::int32_t margin = 16;
// Below the axis: the ticks, then a row of handles for each equal knot.
constexpr std::int32_t tickLength = 5;
constexpr std::int32_t handleRow = 2 * knotHandleReach + 2;

std::int32_t rowOf(double value, double top, double baseline)
{
    return std::int32_t(std::lround(baseline - value * (baseline - top)));
}

} // namespace

double BasisLayout::pixelOf(double u) const
{
    return left + (u - first) / (last - first) * (right - left);
}

double BasisLayout::parameterOf(double x) const
{
    return first + (x - left) / (right - left) * (last - first);
}

BasisLayout basisLayout(std::int32_t width, std::int32_t height, const CurveKnots &knots)
{
    BasisLayout layout;
    if (knots.spans.empty())
        return layout;
    layout.first = knots.u.front();
    layout.last = knots.u.back();
    layout.left = margin;
    layout.right = double(width) - margin;
    layout.top = margin;
    layout.baseline = height - (tickLength + (knots.degree + 1) * handleRow + margin / 2);
    layout.empty = layout.right - layout.left < 10 || layout.baseline - layout.top < 10;
    return layout;
}

KnotHandle knotHandle(const BasisLayout &layout, const CurveKnots &knots, std::size_t j)
{
    std::size_t row = 0;
    while (row < j && knots.u[j - row - 1] == knots.u[j])
        ++row;
    const auto x = std::int32_t(std::lround(layout.pixelOf(knots.u[j])));
    const std::int32_t y = layout.baseline + tickLength + knotHandleReach + 1 + std::int32_t(row) * handleRow;
    return {x - knotHandleReach, y - knotHandleReach, x + knotHandleReach + 1, y + knotHandleReach + 1};
}

void drawBasisFunctions(TDrawingArea &area, const BasisFigure &figure)
{
    clearArea(area);
    const CurveKnots knots = curveKnots(figure.kind, figure.pointCount);
    const BasisLayout layout = basisLayout(area.Width(), area.Height(), knots);
    if (layout.empty)
        return;
    TCanvas &canvas = area.Canvas();
    const auto column = [&](double u) { return std::int32_t(std::lround(layout.pixelOf(u))); };
    const auto left = std::int32_t(layout.left), right = std::int32_t(std::lround(layout.right));

    // The axes at 0 and 1, and the curve's range across.
    useStyle(canvas, basisAxisStyle);
    for (const std::int32_t row : {layout.baseline, layout.top}) {
        canvas.MoveTo(left, row);
        canvas.LineTo(right + 1, row);
    }
    const auto range = parameterRange(knots);
    for (const double end : {range->from, range->to}) {
        canvas.MoveTo(column(end), layout.top);
        canvas.LineTo(column(end), layout.baseline);
    }

    // Every function at every column, and at each knot exactly, so that a
    // function's corner at a knot is drawn where it is.
    std::vector<double> at;
    for (std::int32_t x = left; x <= right; ++x)
        at.push_back(layout.parameterOf(x));
    at.insert(at.end(), knots.u.begin(), knots.u.end());
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    const auto points = std::size_t(std::max(0, figure.pointCount));
    std::vector<std::vector<double>> weights;
    weights.reserve(at.size());
    for (const double u : at)
        weights.push_back(pointWeights(figure.kind, knots, figure.pointCount, u));

    const double top = layout.top, baseline = layout.baseline;
    const auto drawFunction = [&](std::size_t p) {
        for (std::size_t s = 1; s < at.size(); ++s) {
            if (weights[s - 1][p] == 0 && weights[s][p] == 0)
                continue;
            canvas.MoveTo(column(at[s - 1]), rowOf(weights[s - 1][p], top, baseline));
            canvas.LineTo(column(at[s]), rowOf(weights[s][p], top, baseline));
        }
    };
    useStyle(canvas, basisStyle);
    for (std::size_t p = 0; p < points; ++p)
        if (p != figure.selectedPoint)
            drawFunction(p);
    // The sum: 1 across the curve's range.
    useStyle(canvas, basisSumStyle);
    for (std::size_t s = 1; s < at.size(); ++s) {
        double before = 0, now = 0;
        for (std::size_t p = 0; p < points; ++p) {
            before += weights[s - 1][p];
            now += weights[s][p];
        }
        canvas.MoveTo(column(at[s - 1]), rowOf(before, top, baseline));
        canvas.LineTo(column(at[s]), rowOf(now, top, baseline));
    }
    if (figure.selectedPoint && *figure.selectedPoint < points) {
        const std::size_t p = *figure.selectedPoint;
        useStyle(canvas, chosenBasisStyle);
        drawFunction(p);
        // Its support along the axis: where it weighs on the curve.
        std::optional<std::size_t> from;
        for (std::size_t s = 0; s <= at.size(); ++s) {
            const bool weighs = s < at.size() && (weights[s][p] > 0 || (s + 1 < at.size() && weights[s + 1][p] > 0) ||
                                                 (s > 0 && weights[s - 1][p] > 0));
            if (weighs && !from)
                from = s;
            if (!weighs && from) {
                canvas.Rectangle(column(at[*from]), layout.baseline - 1, column(at[s - 1]) + 1, layout.baseline + 2);
                from.reset();
            }
        }
    }

    // The knots: a tick on the axis and a handle beneath, equal ones stacked.
    for (std::size_t j = 0; j < knots.u.size(); ++j) {
        useStyle(canvas, j == figure.selectedKnot ? chosenKnotStyle : knotStyle);
        const std::int32_t x = column(knots.u[j]);
        canvas.MoveTo(x, layout.baseline);
        canvas.LineTo(x, layout.baseline + tickLength);
        const KnotHandle handle = knotHandle(layout, knots, j);
        canvas.Rectangle(handle.x1, handle.y1, handle.x2, handle.y2);
    }

    // The construction's parameter, with each point's weight there.
    if (figure.constructionAt && range && *figure.constructionAt >= range->from && *figure.constructionAt <= range->to) {
        const double u = *figure.constructionAt;
        useStyle(canvas, TDrawingStyle{{0x0000dc}, {0x0000dc, 1}});
        canvas.MoveTo(column(u), layout.top);
        canvas.LineTo(column(u), layout.baseline + 1);
        const std::vector<double> there = pointWeights(figure.kind, knots, figure.pointCount, u);
        for (const double weight : there) {
            if (weight <= 0)
                continue;
            const std::int32_t row = rowOf(weight, top, baseline);
            canvas.Rectangle(column(u) - 2, row - 2, column(u) + 3, row + 3);
        }
    }
    useStyle(canvas, curveStyle);
}

} // namespace Unit1
