// The plotter's canvas on a QImage: brush-filled, pen-framed rectangles and
// one-pixel black lines that leave out their end pixel, written straight into
// the image's pixels and clipped to it.
#pragma once

#include "plot/canvas.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>

class RasterCanvas : public Unit1::TCanvas {
public:
    // Paints on *image, which must outlive the canvas and be of 32-bit RGB.
    explicit RasterCanvas(QImage *image);

    // The colour clDefault stands for.
    void setDefaultColor(QRgb color) { defaultColor_ = color; }
    QRgb defaultColor() const { return defaultColor_; }

    // Called once when the canvas changes after the last takeChangedRect().
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // The part of the image painted since the last call.
    QRect takeChangedRect();

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    QRgb brushColor() const;
    void fill(const QRect &area, QRgb color);
    void markChanged(const QRect &area);

    QImage *image_;
    QRgb defaultColor_ = qRgb(0xef, 0xef, 0xef);
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    QRect changed_;
    std::function<void()> changeListener_;
};
