// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// How each thing the plot command draws looks: the area, its frame, the
// curve, and the control points' polygon and markers. The one place that
// says so; every picture, raster or vector, draws what the canvas is given.
#pragma once

#include "plot/canvas.h"

namespace Unit1 {

struct TDrawingStyle {
    TBrush brush; // a rectangle's fill
    TPen pen;     // a line, a rectangle's frame
};

// The cleared area in its own background colour, framed in black.
inline constexpr TDrawingStyle areaStyle{{clDefault}, {clBlack, 1}};
// The curve: the canvas's default pen.
inline constexpr TDrawingStyle curveStyle{{clDefault}, {clBlack, 1}};
// The control polygon, beneath the curve: a light grey.
inline constexpr TDrawingStyle polygonStyle{{clDefault}, {0xb4b4b4, 1}};
// A control point's marker: a darker grey square, filled.
inline constexpr TDrawingStyle markerStyle{{0x707070}, {0x707070, 1}};
// A marker is its point's pixel and this many on every side.
inline constexpr std::int32_t markerReach = 2;
// Where two pieces of the curve meet: a small square in a strong blue.
inline constexpr TDrawingStyle joinStyle{{0xc05010}, {0xc05010, 1}};
// A join's mark is its pixel and this many on every side.
inline constexpr std::int32_t joinReach = 1;

inline void useStyle(TCanvas &canvas, const TDrawingStyle &style)
{
    canvas.Brush = style.brush;
    canvas.Pen = style.pen;
}

} // namespace Unit1
