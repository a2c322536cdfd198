// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_tracing.h"

#include "plot/bspline_pieces.h"
#include "plot/drawing_styles.h"
#include "plot/unit1.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Unit1 {

namespace {

// Horner's rule with the degree known to the compiler: the same operations
// as valueAt, in the same order, unrolled.
template <int K>
[[gnu::always_inline]] inline double pixelAt(const PieceCoefficients &c, double t)
{
    double value = c[K];
    for (int m = K - 1; m >= 0; --m)
        value = value * t + c[std::size_t(m)];
    return value * plotScale;
}

std::span<const double> tableXs(const PlotterState &state, std::int32_t count)
{
    return {state.xCoords.data(), std::size_t(count)};
}

std::span<const double> tableYs(const PlotterState &state, std::int32_t count)
{
    return {state.yCoords.data(), std::size_t(count)};
}

// Two samples at once, each lane worked out exactly as pixelAt works out
// one: the same roundings in the same order.
using SamplePair = double __attribute__((vector_size(16)));

template <int K>
[[gnu::always_inline]] inline SamplePair pixelsAt(const PieceCoefficients &c, SamplePair t)
{
    SamplePair value = SamplePair{c[K], c[K]};
    for (int m = K - 1; m >= 0; --m)
        value = value * t + c[std::size_t(m)];
    return value * plotScale;
}

// toCanvasCoordinate's rounding where the compiler can inline it, for the
// pixels well inside the canvas's range that nearly every sample is; the
// rest go to toCanvasCoordinate itself, which raises the range error.
std::int32_t canvasCoordinate(double pixel)
{
    constexpr double wholeFrom = 0x1p52;
    if (const double magnitude = std::fabs(pixel); magnitude < 0x1p30)
        return static_cast<std::int32_t>(std::copysign((magnitude + wholeFrom) - wholeFrom, pixel));
    return toCanvasCoordinate(pixel);
}

template <int K>
void tracePiece(PlotterState &state, TCanvas &canvas, const PiecePolynomial &piece)
{
    state.paramT = 0.0;
    state.curX = pixelAt<K>(piece.x, state.paramT);
    state.curY = pixelAt<K>(piece.y, state.paramT);
    std::int32_t x = canvasCoordinate(state.curX);
    std::int32_t y = canvasCoordinate(state.curY);
    // A batch of samples is worked out before any is drawn, as the cubic's
    // are; the state follows each one as it is drawn.
    constexpr int batch = 128;
    double ts[batch], xs[batch], ys[batch];
    double t = state.paramT;
    while (t < 1.0) {
        int count = 0;
        for (; count < batch && t < 1.0; ++count) {
            ts[count] = t;
            t = t + paramStep;
        }
        int s = 0;
        for (; s + 1 < count; s += 2) {
            const SamplePair pair{ts[s], ts[s + 1]};
            const SamplePair px = pixelsAt<K>(piece.x, pair), py = pixelsAt<K>(piece.y, pair);
            xs[s] = px[0];
            xs[s + 1] = px[1];
            ys[s] = py[0];
            ys[s + 1] = py[1];
        }
        for (; s < count; ++s) {
            xs[s] = pixelAt<K>(piece.x, ts[s]);
            ys[s] = pixelAt<K>(piece.y, ts[s]);
        }
        for (int s = 0; s < count; ++s) {
            canvas.MoveTo(x, y);
            state.curX = xs[s];
            state.curY = ys[s];
            x = canvasCoordinate(state.curX);
            y = canvasCoordinate(state.curY);
            canvas.LineTo(x, y);
            state.paramT = ts[s] + paramStep;
        }
    }
    canvas.LineTo(toCanvasCoordinate(pixelAt<K>(piece.x, 1.0)), toCanvasCoordinate(pixelAt<K>(piece.y, 1.0)));
}

// Lower degrees go through the cubic's Horner steps with their higher
// coefficients zero, which give exactly the same values (0 t + 0 is 0, then
// 0 t + c is c) and ran faster than the shorter loops in the plot benchmark.
void tracePieceOfDegree(PlotterState &state, TCanvas &canvas, const PiecePolynomial &piece)
{
    static_assert(minDegree == 1 && maxDegree == 5);
    switch (piece.degree) {
    case 4:
        return tracePiece<4>(state, canvas, piece);
    case 5:
        return tracePiece<5>(state, canvas, piece);
    default:
        return tracePiece<3>(state, canvas, piece);
    }
}

std::optional<CanvasPoint> pixelOf(double x, double y)
{
    return markerCentre(x, y);
}

} // namespace

void drawCurveOfKind(PlotterState &state, TCanvas &canvas, const CurveKind &kind, TracedCurve &traced)
{
    const std::int32_t count = std::clamp(state.pointCount, 0, maxPoints);
    const CurveKnots knots = curveKnots(kind, count);
    const auto pieces = std::int32_t(knots.spans.size());
    for (std::int32_t p = 0; p < pieces; ++p) {
        const PiecePolynomial piece = piecePolynomial(knots, kind, tableXs(state, count), tableYs(state, count), p);
        try {
            tracePieceOfDegree(state, canvas, piece);
        } catch (...) {
            traced.stoppedAt = std::min(state.paramT, 1.0);
            throw;
        }
        ++traced.wholePieces;
    }
}

void drawSegmentJoins(const PlotterState &state, TDrawingArea &paintBox, const CurveKind &kind)
{
    const std::int32_t count = std::clamp(state.pointCount, 0, maxPoints);
    const CurveKnots knots = curveKnots(kind, count);
    const auto pieces = std::int32_t(knots.spans.size());
    std::vector<std::optional<CanvasPoint>> joins;
    for (std::int32_t p = 0; p < pieces; ++p) {
        const PiecePolynomial piece = piecePolynomial(knots, kind, tableXs(state, count), tableYs(state, count), p);
        joins.push_back(pixelOf(piece.x[0], piece.y[0]));
        // A closed curve ends where it began.
        if (p + 1 == pieces && kind.ends != CurveEnds::closed)
            joins.push_back(pixelOf(valueAt(piece.x, piece.degree, 1.0), valueAt(piece.y, piece.degree, 1.0)));
    }
    TCanvas &canvas = paintBox.Canvas();
    useStyle(canvas, joinStyle);
    const std::int64_t width = paintBox.Width(), height = paintBox.Height();
    for (const auto &join : joins) {
        if (!join || join->x < -joinReach || join->y < -joinReach || join->x >= width + joinReach ||
            join->y >= height + joinReach)
            continue;
        canvas.Rectangle(join->x - joinReach, join->y - joinReach, join->x + joinReach + 1, join->y + joinReach + 1);
    }
    useStyle(canvas, curveStyle);
}

} // namespace Unit1
