// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The basis functions as a picture of their own: each point's function
// N_j,k over the whole knot vector, their sum, the curve's range, and the
// knots as ticks with a handle each beneath the axis, handles of equal
// knots stacked. Drawn on a canvas like the curve, so that the window's
// panel and the command line's picture are the same drawing.
#pragma once

#include "plot/canvas.h"
#include "plot/curve_kind.h"
#include "plot/drawing_styles.h"
#include "plot/knot_vector.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Unit1 {

struct BasisFigure {
    CurveKind kind; // its knots, when they fit, are drawn
    std::int32_t pointCount = 0;
    // Its function drawn strong, and its support marked on the axis.
    std::optional<std::size_t> selectedPoint;
    // Its handle drawn in the chosen knot's colour.
    std::optional<std::size_t> selectedKnot;
    // A line across at the construction's parameter, with its weights marked.
    std::optional<double> constructionAt;
};

// Where the figure puts things in an area of width by height pixels.
struct BasisLayout {
    double left = 0, right = 0; // pixels of the first knot and the last
    double first = 0, last = 0; // the first knot and the last
    std::int32_t top = 0;       // the pixel row of 1
    std::int32_t baseline = 0;  // the pixel row of 0
    // Not drawable: too small an area, or no curve.
    bool empty = true;

    double pixelOf(double u) const;
    double parameterOf(double x) const;
};

BasisLayout basisLayout(std::int32_t width, std::int32_t height, const CurveKnots &knots);

// The square beneath the axis that stands for knot j, as [x1, x2) by
// [y1, y2): below its tick, one row down for each equal knot before it.
struct KnotHandle {
    std::int32_t x1, y1, x2, y2;
};
inline constexpr std::int32_t knotHandleReach = 3;
KnotHandle knotHandle(const BasisLayout &layout, const CurveKnots &knots, std::size_t j);

// The styles: the functions, the chosen point's, their sum, the axes and
// the range, the knots' ticks and handles, the chosen knot's.
inline constexpr TDrawingStyle basisStyle{{clDefault}, {0x909090, 1}};
inline constexpr TDrawingStyle chosenBasisStyle{{0xd07000}, {0xd07000, 2}};
inline constexpr TDrawingStyle basisSumStyle{{clDefault}, {clBlack, 1}};
inline constexpr TDrawingStyle basisAxisStyle{{clDefault}, {0xb4b4b4, 1}};
inline constexpr TDrawingStyle knotStyle{{0x404040}, {0x404040, 1}};
inline constexpr TDrawingStyle chosenKnotStyle{{0x0078e6}, {0x0078e6, 1}};

// Clears the area and draws the figure; a curve with no pieces gets the
// cleared area only.
void drawBasisFunctions(TDrawingArea &area, const BasisFigure &figure);

} // namespace Unit1
