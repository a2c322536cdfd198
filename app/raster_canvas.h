// The plotter's canvas on a picture of its own: brush-filled, pen-framed
// rectangles and one-pixel black lines that leave out their end pixel,
// written straight into the picture's pixels and clipped to it.
#pragma once

#include "plot/canvas.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <functional>

class RasterCanvas : public Unit1::TCanvas {
public:
    RasterCanvas() = default;

    const QImage &image() const { return image_; }
    // Gives the picture a new size, keeping what it shows where it is and
    // filling any new part with the default colour.
    void resize(QSize size);

    // The colour clDefault stands for.
    void setDefaultColor(QRgb color) { defaultColor_ = color; }
    QRgb defaultColor() const { return defaultColor_; }

    // Called once when the picture changes after the last takeChangedRect().
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // The part of the picture painted since the last call.
    QRect takeChangedRect();

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    QRgb brushColor() const;
    void fill(int left, int top, int right, int bottom, QRgb color);
    void markChanged(int left, int top, int right, int bottom);

    QImage image_{QSize(0, 0), QImage::Format_RGB32};
    QRgb defaultColor_ = qRgb(0xef, 0xef, 0xef);
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    // Bounds of the changed pixels, inclusive; empty while right < left.
    int changedLeft_ = 0, changedTop_ = 0, changedRight_ = -1, changedBottom_ = -1;
    std::function<void()> changeListener_;
};
