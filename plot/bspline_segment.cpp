// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// One segment of the uniform cubic B-spline: coefficients and tracing. The
// arithmetic keeps the grouping below exactly, so that every rounded pixel is
// reproducible.
#include "plot/unit1.h"

#include "plot/errors.h"

#include <cmath>
#include <limits>

namespace Unit1 {

namespace {

struct Cubic {
    double a3, a2, a1, a0;
};

Cubic basisCoefficients(double p0, double p1, double p2, double p3)
{
    return {
        (((3 * p1 + (-1 * p0)) - 3 * p2) + p3) / 6,
        ((p0 - 2 * p1) + p2) / 2,
        ((-1 * p0) + p2) / 2,
        ((4 * p1 + p0) + p2) / 6,
    };
}

double pixelAt(double a3, double a2, double a1, double a0, double t)
{
    return (((a3 * t + a2) * t + a1) * t + a0) * plotScale;
}

void updateCurrentPoint(PlotterState &s)
{
    s.curX = pixelAt(s.ax3, s.ax2, s.ax1, s.ax0, s.paramT);
    s.curY = pixelAt(s.ay3, s.ay2, s.ay1, s.ay0, s.paramT);
}

} // namespace

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void throwOutOfDrawingRange()
{
    throw EOverflow("The curve leaves the range of drawing coordinates");
}

} // namespace

std::int32_t toCanvasCoordinate(double pixel)
{
    // Half to even, as rint rounds in the default rounding mode, without a
    // call into the maths library: below 2^52, adding 2^52 leaves no
    // fraction, and the addition itself rounds half to even; from 2^52 on,
    // every double is a whole number already.
    constexpr double wholeFrom = 0x1p52;
    double rounded = pixel;
    if (const double magnitude = std::fabs(pixel); magnitude < wholeFrom)
        rounded = std::copysign((magnitude + wholeFrom) - wholeFrom, pixel);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max()))
        throwOutOfDrawingRange();
    return static_cast<std::int32_t>(rounded);
}

void setCoefficients(PlotterState &state, std::int32_t i)
{
    const Cubic x = basisCoefficients(state.xCoords[i - 1], state.xCoords[i], state.xCoords[i + 1], state.xCoords[i + 2]);
    state.ax3 = x.a3;
    state.ax2 = x.a2;
    state.ax1 = x.a1;
    state.ax0 = x.a0;
    const Cubic y = basisCoefficients(state.yCoords[i - 1], state.yCoords[i], state.yCoords[i + 1], state.yCoords[i + 2]);
    state.ay3 = y.a3;
    state.ay2 = y.a2;
    state.ay1 = y.a1;
    state.ay0 = y.a0;
    updateCurrentPoint(state);
}

void drawSpline(PlotterState &state, TCanvas &canvas)
{
    if (state.paramT < 1.0) {
        // Each piece starts where the last one ended, so its start is
        // rounded once, as the end of the piece before.
        std::int32_t x = toCanvasCoordinate(state.curX);
        std::int32_t y = toCanvasCoordinate(state.curY);
        // The samples are worked out a batch at a time before any is drawn:
        // independent of one another, they keep the processor busy instead
        // of waiting on each canvas call. Each value is the one
        // updateCurrentPoint() gives, and the state follows every
        // step as it is drawn, so an error leaves it as before.
        constexpr int batch = 128;
        double ts[batch], xs[batch], ys[batch];
        const double x3 = state.ax3, x2 = state.ax2, x1 = state.ax1, x0 = state.ax0;
        const double y3 = state.ay3, y2 = state.ay2, y1 = state.ay1, y0 = state.ay0;
        double t = state.paramT;
        while (t < 1.0) {
            int count = 0;
            for (; count < batch && t < 1.0; ++count) {
                ts[count] = t;
                t = t + paramStep;
            }
            for (int k = 0; k < count; ++k) {
                xs[k] = pixelAt(x3, x2, x1, x0, ts[k]);
                ys[k] = pixelAt(y3, y2, y1, y0, ts[k]);
            }
            for (int k = 0; k < count; ++k) {
                canvas.MoveTo(x, y);
                state.curX = xs[k];
                state.curY = ys[k];
                x = toCanvasCoordinate(state.curX);
                y = toCanvasCoordinate(state.curY);
                canvas.LineTo(x, y);
                state.paramT = ts[k] + paramStep;
            }
        }
    }
    // The samples stop at t = 0.99; join the last one to the segment's end,
    // where the next segment begins, so the curve has no gaps.
    canvas.LineTo(toCanvasCoordinate(pixelAt(state.ax3, state.ax2, state.ax1, state.ax0, 1.0)),
                  toCanvasCoordinate(pixelAt(state.ay3, state.ay2, state.ay1, state.ay0, 1.0)));
}

} // namespace Unit1
