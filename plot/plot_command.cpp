// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plot command: clear, read, draw.
#include "plot/unit1.h"

namespace Unit1 {

void clearArea(TDrawingArea &paintBox)
{
    TCanvas &canvas = paintBox.Canvas();
    canvas.Brush.Color = clDefault;
    canvas.Rectangle(0, 0, paintBox.Width(), paintBox.Height());
}

void drawCurve(TCanvas &canvas)
{
    // In 64 bits: a count near the bottom of the 32-bit range must not wrap
    // around to a large number of segments.
    const std::int64_t last = std::int64_t{pointCount} - 3;
    for (std::int32_t segmentIndex = 1; segmentIndex <= last; ++segmentIndex) {
        paramT = 0.0;
        setCoefficients(segmentIndex);
        drawSpline(canvas);
    }
}

void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText)
{
    clearArea(paintBox);
    getCoords(countText, coordinatesText);
    drawCurve(paintBox.Canvas());
}

} // namespace Unit1
