// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/basis_figure.h"

#include "plot/basis_functions.h"
#include "plot/bspline_pieces.h"
#include "plot/unit1.h"

#include <algorithm>
#include <array>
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

    // Each control point's function over the spans of its support, and
    // their sum over every span, the same number of samples in each span:
    // as many as a span's share of the width can show, from 8 to 32. A knot
    // moved changes only the functions whose support it bounds, step for
    // step, so that the screen redraws only those.
    const auto spans = std::int32_t(knots.u.size()) - 1;
    const int perSpan = std::clamp(int((layout.right - layout.left) / spans / 2), 8, 32);
    const double top = layout.top, baseline = layout.baseline;
    const int k = knots.degree;
    // The k + 1 functions of span i at its sample q, and the sample's column.
    struct Sample {
        std::int32_t x;
        std::array<double, maxDegree + 1> n;
    };
    std::vector<Sample> samples(std::size_t(spans) * std::size_t(perSpan + 1));
    for (std::int32_t i = 0; i < spans; ++i) {
        const double from = knots.u[std::size_t(i)], to = knots.u[std::size_t(i + 1)];
        for (int q = 0; q <= perSpan; ++q) {
            Sample &sample = samples[std::size_t(i) * std::size_t(perSpan + 1) + std::size_t(q)];
            const double u = q == perSpan ? to : from + (to - from) * q / perSpan;
            sample.x = column(u);
            sample.n = from < to ? basisInSpan(knots, i, u) : std::array<double, maxDegree + 1>{};
        }
    }
    const auto sampleOf = [&](std::int32_t i, int q) -> const Sample & {
        return samples[std::size_t(i) * std::size_t(perSpan + 1) + std::size_t(q)];
    };
    // Control j's function: over spans j to j + k.
    const auto drawControl = [&](std::int32_t j) {
        for (std::int32_t i = j; i <= j + k && i < spans; ++i) {
            // A span of no length shows nothing.
            if (!(knots.u[std::size_t(i)] < knots.u[std::size_t(i + 1)]))
                continue;
            const auto r = std::size_t(j - (i - k));
            for (int q = 1; q <= perSpan; ++q) {
                canvas.MoveTo(sampleOf(i, q - 1).x, rowOf(sampleOf(i, q - 1).n[r], top, baseline));
                canvas.LineTo(sampleOf(i, q).x, rowOf(sampleOf(i, q).n[r], top, baseline));
            }
        }
    };
    const auto points = std::max(0, figure.pointCount);
    const auto ofPoint = [&](std::int32_t j) { return std::size_t(controlPointIndex(figure.kind, points, j)); };
    useStyle(canvas, basisStyle);
    for (std::int32_t j = 0; j < knots.controls; ++j)
        if (ofPoint(j) != figure.selectedPoint)
            drawControl(j);
    // The sum: 1 across the curve's range.
    useStyle(canvas, basisSumStyle);
    const auto sumAt = [&](std::int32_t i, int q) {
        double sum = 0;
        for (int r = 0; r <= k; ++r)
            if (const std::int32_t j = i - k + r; j >= 0 && j < knots.controls)
                sum += sampleOf(i, q).n[std::size_t(r)];
        return sum;
    };
    for (std::int32_t i = 0; i < spans; ++i) {
        if (!(knots.u[std::size_t(i)] < knots.u[std::size_t(i + 1)]))
            continue;
        for (int q = 1; q <= perSpan; ++q) {
            canvas.MoveTo(sampleOf(i, q - 1).x, rowOf(sumAt(i, q - 1), top, baseline));
            canvas.LineTo(sampleOf(i, q).x, rowOf(sumAt(i, q), top, baseline));
        }
    }
    if (figure.selectedPoint && *figure.selectedPoint < std::size_t(points)) {
        useStyle(canvas, chosenBasisStyle);
        std::optional<std::int32_t> first, last;
        for (std::int32_t j = 0; j < knots.controls; ++j) {
            if (ofPoint(j) != *figure.selectedPoint)
                continue;
            drawControl(j);
            first = first.value_or(j);
            last = j;
        }
        // Its support along the axis: where it weighs on the curve (for a
        // closed curve's point, from its first part to its last).
        if (first)
            canvas.Rectangle(column(knots.u[std::size_t(*first)]), layout.baseline - 1,
                             column(knots.u[std::size_t(std::min(*last + k + 1, spans))]) + 1, layout.baseline + 2);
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
