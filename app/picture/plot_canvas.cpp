// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/plot_canvas.h"

#include "picture/plot_colours.h"

#include "raster/canvas_calls.h"

#include <algorithm>
#include <optional>
#include <utility>

// Turns the plotter's calls into steps of the record, with colours and stroke settled at the time
// of the call. The pen's position and drawn_ are kept beside the record.
PlotCanvas::PlotCanvas()
{
    record_.startOver(QSize(0, 0), default_);
}

void PlotCanvas::resize(QSize size)
{
    record_.addResize(size);
}

void PlotCanvas::setDefaultColor(QRgb color)
{
    default_ = color;
    // Until something is drawn, the picture is the new colour too.
    if (!drawn_)
        record_.startOver(record_.size(), color);
}

void PlotCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // Set before the bounds are known, so even a rectangle that leaves no step ends the time when
    // a new default colour starts the record over.
    drawn_ = true;
    const raster::Size area = rasterSize(record_.size());
    const std::optional<raster::Rect> bounds = raster::rectangleBounds(x1, y1, x2, y2, area);
    if (!bounds)
        return;
    const QRgb brush = rgbOf(Brush.Color, default_);
    if (raster::coversArea(x1, y1, x2, y2, area))
        record_.startOver(record_.size(), brush);
    record_.addRectangle(qtRect(*bounds), brush, raster::strokeOf(Pen));
}

void PlotCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    penPosition_ = QPoint(x, y);
}

void PlotCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    drawn_ = true;
    const QPoint to(x, y);
    // The pen moves on even if the record leaves the line out, so the next line still starts at
    // the right point.
    const QPoint from = std::exchange(penPosition_, to);
    // What the record leaves out is drawn nowhere.
    record_.addLine(from, to, raster::strokeOf(Pen));
}
