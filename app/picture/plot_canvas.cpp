// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/plot_canvas.h"

#include "picture/plot_colours.h"

#include <algorithm>
#include <utility>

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

Stroke PlotCanvas::stroke() const
{
    return Stroke{rgbOf(Pen.Color, qRgb(0, 0, 0)), std::clamp(Pen.Width, 1, Stroke::widest)};
}

void PlotCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    drawn_ = true;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const QSize area = record_.size();
    if (x1 == x2 || y1 == y2 || area.isEmpty())
        return;
    const QRgb brush = rgbOf(Brush.Color, default_);
    // All of the area: what was drawn before is gone.
    if (x1 <= 0 && y1 <= 0 && x2 >= area.width() && y2 >= area.height())
        record_.startOver(area, brush);
    // The far bounds are exclusive. Clamped to just beyond the area, the
    // edges stay outside when they are, and int arithmetic cannot overflow.
    const auto clampX = [&](std::int64_t x) { return int(std::clamp<std::int64_t>(x, -1, area.width())); };
    const auto clampY = [&](std::int64_t y) { return int(std::clamp<std::int64_t>(y, -1, area.height())); };
    const QRect bounds(QPoint(clampX(x1), clampY(y1)), QPoint(clampX(std::int64_t{x2} - 1), clampY(std::int64_t{y2} - 1)));
    record_.addRectangle(bounds, brush, stroke());
}

void PlotCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    penPosition_ = QPoint(x, y);
}

void PlotCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    drawn_ = true;
    const QPoint to(x, y);
    const QPoint from = std::exchange(penPosition_, to);
    // What the record leaves out is drawn nowhere.
    record_.addLine(from, to, stroke());
}
