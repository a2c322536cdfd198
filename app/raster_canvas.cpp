#include "raster_canvas.h"

#include "raster_line.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QRgb penColor = qRgb(0, 0, 0);

} // namespace

QImage RasterCanvas::blankImage(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(defaultColor_);
    return image;
}

void RasterCanvas::adopt(QImage image)
{
    image_ = std::move(image);
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
}

void RasterCanvas::resize(QSize size)
{
    if (size_ == size)
        return;
    size_ = size;
    if (image_.isNull())
        return;
    QImage resized = blankImage(size);
    if (!resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    adopt(std::move(resized));
}

bool RasterCanvas::materialize()
{
    if (!bits_)
        adopt(blankImage(size_));
    return bits_ != nullptr;
}

QImage RasterCanvas::snapshot() const
{
    return image_.isNull() ? blankImage(size_) : image_.copy();
}

void RasterCanvas::drawOn(QPainter &painter, const QRect &area) const
{
    if (!image_.isNull())
        painter.drawImage(area, image_, area);
}

QRect RasterCanvas::takeChangedRect()
{
    if (changedRight_ < changedLeft_)
        return {};
    const QRect changed(QPoint(changedLeft_, changedTop_), QPoint(changedRight_, changedBottom_));
    changedRight_ = changedLeft_ - 1;
    return changed;
}

QRgb RasterCanvas::brushColor() const
{
    const Unit1::TColor color = Brush.Color;
    if (color == Unit1::clDefault)
        return defaultColor_;
    // Plain colours are stored as 0x00BBGGRR.
    return qRgb(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

void RasterCanvas::markFirstChange(int left, int top, int right, int bottom)
{
    changedLeft_ = left;
    changedTop_ = top;
    changedRight_ = right;
    changedBottom_ = bottom;
    if (changeListener_)
        changeListener_();
}

// Fills the inclusive bounds, clipped to the picture.
void RasterCanvas::fill(int left, int top, int right, int bottom, QRgb color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, size_.width() - 1);
    bottom = std::min(bottom, size_.height() - 1);
    if (left > right || top > bottom)
        return;
    if (left == 0 && top == 0 && right == size_.width() - 1 && bottom == size_.height() - 1) {
        image_.fill(color); // Qt's own fill is the fastest there is
        bits_ = image_.bits();
    } else {
        for (int y = top; y <= bottom; ++y) {
            auto *row = reinterpret_cast<QRgb *>(bits_ + y * stride_);
            std::fill(row + left, row + right + 1, color);
        }
    }
    markChanged(left, top, right, bottom);
}

void RasterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!materialize())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    // The far bounds are exclusive. Clamped to just beyond the picture, the
    // edges stay outside when they are, and int arithmetic cannot overflow.
    const auto clampX = [this](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, -1, size_.width())); };
    const auto clampY = [this](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, -1, size_.height())); };
    const int left = clampX(x1);
    const int top = clampY(y1);
    const int right = clampX(std::int64_t{x2} - 1);
    const int bottom = clampY(std::int64_t{y2} - 1);

    fill(left, top, right, bottom, brushColor());
    fill(left, top, right, top, penColor);
    fill(left, bottom, right, bottom, penColor);
    fill(left, top, left, bottom, penColor);
    fill(right, top, right, bottom, penColor);
}

void RasterCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    if (materialize()) {
        uchar *const bits = bits_;
        const qsizetype stride = stride_;
        // A line is monotone in both directions, so its first and last
        // pixels span all of it.
        int firstX = 0, firstY = 0, lastX = -1, lastY = -1;
        raster::forEachLinePixel(penX_, penY_, x, y, size_.width(), size_.height(),
                                 [&](std::int32_t px, std::int32_t py) {
                                     reinterpret_cast<QRgb *>(bits + py * stride)[px] = penColor;
                                     if (lastX < 0) {
                                         firstX = px;
                                         firstY = py;
                                     }
                                     lastX = px;
                                     lastY = py;
                                 });
        if (lastX >= 0)
            markChanged(std::min(firstX, lastX), std::min(firstY, lastY), std::max(firstX, lastX),
                        std::max(firstY, lastY));
    }
    penX_ = x;
    penY_ = y;
}
