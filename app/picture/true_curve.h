// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve itself for the vector documents of the true curve: which of the
// drawing's lines are the curve's, and the curve a plot drew.
#pragma once

#include "picture/drawing_record.h"
#include "picture/plot_colours.h"

#include "plot/curve_beziers.h"
#include "plot/drawing_styles.h"

#include <vector>

// The curve's pen in the drawing record: the lines drawn with it are the
// curve's (the polygon has its own colour, the marks are rectangles).
inline Stroke trueCurveStroke()
{
    return Stroke{rgbOf(Unit1::curveStyle.pen.Color, 0), int(Unit1::curveStyle.pen.Width)};
}

// The curve of the kind on the points, as far as its drawing went.
inline std::vector<Unit1::PathSegment> trueCurveOf(const std::vector<Unit1::TablePoint> &points,
                                                   const Unit1::CurveKind &kind, const Unit1::TracedCurve &traced)
{
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return Unit1::curveSegments(kind, xs, ys, traced);
}
