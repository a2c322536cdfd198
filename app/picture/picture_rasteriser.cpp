// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/picture_rasteriser.h"

#include "picture/raster_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

int clampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// std::floor for the values here (well within 2^62), in line: the library's
// own is a call on the baseline x86-64, twice for every line.
std::int64_t floorOf(double value)
{
    const auto truncated = static_cast<std::int64_t>(value);
    return truncated - (double(truncated) > value);
}

} // namespace

PictureRasteriser::PictureRasteriser(TiledPicture &picture, double devicePixelRatio)
    // No screen has more than a few device pixels per logical pixel; the bounds keep
    // device coordinates within int.
    : picture_(picture),
      ratio_(std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? std::clamp(devicePixelRatio, 1.0 / 64, 64.0)
                                                                      : 1.0),
      penWidth_(std::max(1, int(std::lround(ratio_)))),
      wholeRatio_(ratio_ == std::floor(ratio_) ? int(ratio_) : 0)
{
}

std::int64_t PictureRasteriser::edge(std::int64_t x) const
{
    if (wholeRatio_)
        return x * wholeRatio_;
    return floorOf(double(x) * ratio_ + 0.5);
}

std::int64_t PictureRasteriser::penPlace(std::int64_t x) const
{
    // At a whole ratio k the pen is k pixels wide and covers the logical
    // pixel's own: k x, as the formula below gives, in integers (four times
    // a line, the formula's conversions cost more than the line's pixels).
    if (wholeRatio_)
        return x * wholeRatio_;
    // The pen's pixels are those whose centres lie within half its width of
    // the logical pixel's centre.
    return floorOf((double(x) + 0.5) * ratio_ - penWidth_ / 2.0 + 0.5);
}

QRect PictureRasteriser::deviceRect(const QRect &bounds) const
{
    const QSize pixels = picture_.size();
    const std::int64_t left = bounds.left() < 0 ? -penWidth_ : edge(bounds.left());
    const std::int64_t top = bounds.top() < 0 ? -penWidth_ : edge(bounds.top());
    const std::int64_t right = bounds.right() >= size_.width() ? std::int64_t{pixels.width()} + penWidth_ - 1
                                                                : edge(std::int64_t{bounds.right()} + 1) - 1;
    const std::int64_t bottom = bounds.bottom() >= size_.height() ? std::int64_t{pixels.height()} + penWidth_ - 1
                                                                   : edge(std::int64_t{bounds.bottom()} + 1) - 1;
    return QRect(QPoint(clampToInt(left), clampToInt(top)), QPoint(clampToInt(right), clampToInt(bottom)));
}

void PictureRasteriser::resize(QSize size)
{
    size_ = size;
    picture_.resize(QSize(clampToInt(edge(size.width())), clampToInt(edge(size.height()))));
}

void PictureRasteriser::rectangle(const QRect &bounds, QRgb brush, QRgb pen)
{
    const QRect pixels = deviceRect(bounds);
    picture_.fill(pixels, brush);
    const int reach = penWidth_ - 1;
    picture_.fill(QRect(QPoint(pixels.left(), pixels.top()), QPoint(pixels.right(), pixels.top() + reach)), pen);
    picture_.fill(QRect(QPoint(pixels.left(), pixels.bottom() - reach), QPoint(pixels.right(), pixels.bottom())), pen);
    picture_.fill(QRect(QPoint(pixels.left(), pixels.top()), QPoint(pixels.left() + reach, pixels.bottom())), pen);
    picture_.fill(QRect(QPoint(pixels.right() - reach, pixels.top()), QPoint(pixels.right(), pixels.bottom())), pen);
}

void PictureRasteriser::line(QPoint from, QPoint to, QRgb pen)
{
    const int width = picture_.size().width(), height = picture_.size().height();
    // The same line between the pens' places, each of its pixels widened to
    // the pen across the logical line's direction, so that where that line
    // has one pixel per column (or row) this one has a pen's width, even
    // where rounding tips a near-diagonal piece the other way. Along it, the
    // walk starts at the side of the first pen it leaves from, so that it
    // covers that pen and stops short of the last one whichever way it goes.
    // The walk reaches a pen's width beyond the top and left edges, whence a
    // widened pixel still shows.
    std::int64_t fromX = penPlace(from.x()), fromY = penPlace(from.y());
    std::int64_t endX = penPlace(to.x()), endY = penPlace(to.y());
    const bool xMajor = std::abs(std::int64_t{to.x()} - from.x()) >= std::abs(std::int64_t{to.y()} - from.y());
    const int reach = penWidth_ - 1;
    // A pen of one pixel needs no widening: the walk's own pixels, which it
    // keeps inside the picture (a fifth less for each of a click's lines).
    if (reach == 0) {
        raster::forEachLinePixel(fromX, fromY, endX, endY, width, height,
                                 [this, pen](std::int32_t x, std::int32_t y) { picture_.plot(x, y, pen); });
        return;
    }
    if (xMajor && endX < fromX) {
        fromX += reach;
        endX += reach;
    } else if (!xMajor && endY < fromY) {
        fromY += reach;
        endY += reach;
    }
    raster::forEachLinePixel(fromX + reach, fromY + reach, endX + reach, endY + reach, width + reach, height + reach,
                             [&](std::int32_t shiftedX, std::int32_t shiftedY) {
                                 const int x = shiftedX - reach, y = shiftedY - reach;
                                 for (int k = 0; k <= reach; ++k) {
                                     const int px = xMajor ? x : x + k, py = xMajor ? y + k : y;
                                     if (px >= 0 && py >= 0 && px < width && py < height)
                                         picture_.plot(px, py, pen);
                                 }
                             });
}
