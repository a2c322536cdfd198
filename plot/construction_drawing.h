// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// De Boor's construction drawn over the curve: the control points the
// parameter uses joined in order, each level's points joined in a colour of
// its own, and the point on the curve marked. Off unless asked for.
#pragma once

#include "plot/canvas.h"
#include "plot/curve_kind.h"
#include "plot/drawing_styles.h"
#include "plot/unit1.h"

#include <array>
#include <optional>

namespace Unit1 {

// Level r's lines and marks, r from 0 (the control points used) to 4; a
// quintic's fifth level is its one point, the curve's.
inline constexpr std::array<TDrawingStyle, 5> constructionLevelStyles{{
    {{0x0078e6}, {0x0078e6, 1}}, // orange
    {{0x3c9600}, {0x3c9600, 1}}, // green
    {{0xc83c8c}, {0xc83c8c, 1}}, // purple
    {{0xa08c00}, {0xa08c00, 1}}, // teal
    {{0x1e5a96}, {0x1e5a96, 1}}, // brown
}};
// The point on the curve: a red square.
inline constexpr TDrawingStyle constructionPointStyle{{0x0000dc}, {0x0000dc, 1}};
// A level's mark is its pixel and this many on every side; the curve's
// point's a little larger.
inline constexpr std::int32_t constructionMarkReach = 2;
inline constexpr std::int32_t constructionPointReach = 3;

// Over what is drawn, from the point table and the curve's kind, at the
// parameter at on the curve's knots (knot_vector.h); nothing when that is
// outside the curve's range. Leaves the curve's style.
void drawConstruction(const PlotterState &state, TDrawingArea &paintBox, const CurveKind &kind, double at);

} // namespace Unit1
