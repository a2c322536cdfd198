// The plotter's canvas on a picture of its own: brush-filled, pen-framed
// rectangles and one-pixel black lines that leave out their end pixel,
// written straight into the picture's pixels and clipped to it.
#pragma once

#include "plot/canvas.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

class QPainter;

#include <algorithm>
#include <functional>

class RasterCanvas : public Unit1::TCanvas {
public:
    RasterCanvas() = default;

    // A copy of the picture as it stands. The canvas keeps its picture to
    // itself, so it can write pixels without asking whether anyone shares them.
    QImage snapshot() const;
    QSize size() const { return size_; }
    // Whether anything was drawn yet; until then no pixels are kept.
    bool hasPixels() const { return !image_.isNull(); }
    // Draws the part of the picture in `area` onto the same area of the
    // painter. Draws nothing while the picture has no pixels.
    void drawOn(QPainter &painter, const QRect &area) const;
    // Gives the picture a new size, keeping what it shows where it is and
    // filling any new part with the default colour. Until something is drawn
    // the picture is all default colour and takes no memory.
    void resize(QSize size);

    // The colour clDefault stands for.
    void setDefaultColor(QRgb color) { defaultColor_ = color; }

    // Called once when the picture changes after the last takeChangedRect().
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // The part of the picture painted since the last call.
    QRect takeChangedRect();

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    QImage blankImage(QSize size) const;
    // Takes the image, of size_, as the picture, and its pixels with it.
    void adopt(QImage image);
    // Makes sure the picture has pixels, making them in the default colour if
    // it had none; false when there are none to draw on (an empty size, or
    // no memory for it).
    bool materialize();
    QRgb brushColor() const;
    void fill(int left, int top, int right, int bottom, QRgb color);
    void markChanged(int left, int top, int right, int bottom)
    {
        if (changedRight_ < changedLeft_) {
            markFirstChange(left, top, right, bottom);
            return;
        }
        changedLeft_ = std::min(changedLeft_, left);
        changedTop_ = std::min(changedTop_, top);
        changedRight_ = std::max(changedRight_, right);
        changedBottom_ = std::max(changedBottom_, bottom);
    }
    void markFirstChange(int left, int top, int right, int bottom);

    QSize size_{0, 0};
    QImage image_; // null until the first drawing
    // The picture's pixels, read on every line; null until the first drawing.
    uchar *bits_ = nullptr;
    qsizetype stride_ = 0;
    QRgb defaultColor_ = qRgb(0xef, 0xef, 0xef);
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    // Bounds of the changed pixels, inclusive; empty while right < left.
    int changedLeft_ = 0, changedTop_ = 0, changedRight_ = -1, changedBottom_ = -1;
    std::function<void()> changeListener_;
};
