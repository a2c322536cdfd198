// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/plot_canvas.h"

#include "picture/plot_colours.h"

#include <QRectF>

#include <algorithm>
#include <utility>

PlotCanvas::PlotCanvas()
{
    record_.startOver(QSize(0, 0), default_);
}

void PlotCanvas::resize(QSize size)
{
    if (size == record_.size())
        return;
    record_.addResize(size);
    recordRasteriser_.resize(size);
    if (screen_)
        screen_->rasteriser.resize(size);
}

void PlotCanvas::setDefaultColor(QRgb color)
{
    default_ = color;
    // Until something is drawn, the picture is the new colour too.
    if (!drawn_) {
        record_.startOver(record_.size(), color);
        recordRasteriser_.clear(color);
        if (screen_)
            screen_->rasteriser.clear(color);
    }
}

const TiledPicture &PlotCanvas::pictureAt(double devicePixelRatio)
{
    if (devicePixelRatio == 1.0) {
        screen_.reset();
        return recordPicture_;
    }
    // Made anew for a new ratio (another screen, a changed setting).
    if (!screen_ || screen_->asked != devicePixelRatio) {
        screen_ = std::make_unique<ScreenPicture>(devicePixelRatio);
        record_.replay(screen_->rasteriser);
        // Shown whole by whoever asked for it.
        screen_->picture.takeChanges();
    }
    return screen_->picture;
}

QRegion PlotCanvas::takeShownChanges()
{
    if (!screen_)
        return recordPicture_.takeChanges();
    recordPicture_.forgetChanges();
    const double ratio = screen_->rasteriser.devicePixelRatio();
    const QRect area(QPoint(0, 0), size());
    QRegion logical;
    for (const QRect &pixels : screen_->picture.takeChanges())
        logical += QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio)
                       .toAlignedRect() &
                   area;
    return logical;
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
    record_.addRectangle(bounds, brush, pen_);
    recordRasteriser_.rectangle(bounds, brush, pen_);
    if (screen_)
        screen_->rasteriser.rectangle(bounds, brush, pen_);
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
    // What the record leaves out is drawn nowhere, so that a picture made
    // from it is the picture drawn directly (at a fractional ratio a pen
    // just beyond the area could round into its last device pixel).
    if (!record_.addLine(from, to, pen_))
        return;
    recordRasteriser_.line(from, to, pen_);
    if (screen_)
        screen_->rasteriser.line(from, to, pen_);
}
