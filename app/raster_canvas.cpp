#include "raster_canvas.h"

#include "raster_line.h"

#include <algorithm>
#include <utility>

namespace {

constexpr QRgb penColor = qRgb(0, 0, 0);

} // namespace

RasterCanvas::RasterCanvas(QImage *image) : image_(image) {}

QRect RasterCanvas::takeChangedRect()
{
    return std::exchange(changed_, QRect());
}

QRgb RasterCanvas::brushColor() const
{
    const Unit1::TColor color = Brush.Color;
    if (color == Unit1::clDefault)
        return defaultColor_;
    // Plain colours are stored as 0x00BBGGRR.
    return qRgb(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

void RasterCanvas::markChanged(const QRect &area)
{
    if (area.isEmpty())
        return;
    const bool wasClean = changed_.isNull();
    changed_ |= area;
    if (wasClean && changeListener_)
        changeListener_();
}

void RasterCanvas::fill(const QRect &area, QRgb color)
{
    const QRect visible = area & image_->rect();
    if (visible.isEmpty())
        return;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image_->scanLine(y));
        std::fill(row + visible.left(), row + visible.right() + 1, color);
    }
    markChanged(visible);
}

void RasterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    // Clamp to a little beyond the image so that QRect's int arithmetic
    // cannot overflow; what lies outside is cut off anyway.
    const auto clampX = [this](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, -1, image_->width() + 1)); };
    const auto clampY = [this](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, -1, image_->height() + 1)); };
    const int left = clampX(x1);
    const int top = clampY(y1);
    const int right = clampX(std::int64_t{x2} - 1); // bounds are exclusive
    const int bottom = clampY(std::int64_t{y2} - 1);

    fill(QRect(QPoint(left, top), QPoint(right, bottom)), brushColor());
    fill(QRect(QPoint(left, top), QPoint(right, top)), penColor);
    fill(QRect(QPoint(left, bottom), QPoint(right, bottom)), penColor);
    fill(QRect(QPoint(left, top), QPoint(left, bottom)), penColor);
    fill(QRect(QPoint(right, top), QPoint(right, bottom)), penColor);
}

void RasterCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    uchar *const bits = image_->bits();
    const qsizetype stride = image_->bytesPerLine();
    // A line is monotone in both directions, so its first and last pixels
    // span all of it.
    QPoint first, last;
    bool drawn = false;
    raster::forEachLinePixel(penX_, penY_, x, y, image_->width(), image_->height(),
                             [&](std::int32_t px, std::int32_t py) {
                                 reinterpret_cast<QRgb *>(bits + py * stride)[px] = penColor;
                                 if (!drawn) {
                                     first = QPoint(px, py);
                                     drawn = true;
                                 }
                                 last = QPoint(px, py);
                             });
    if (drawn)
        markChanged(QRect(first, last).normalized());
    penX_ = x;
    penY_ = y;
}
