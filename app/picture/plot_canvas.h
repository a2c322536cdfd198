// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The canvas the plotter draws the drawing area with. It keeps each call in
// the drawing record, in logical pixels and in the colours the canvas's
// brush and pen stand for; the pictures are drawn from the record: the
// screen's (ScreenPicture), the one copied and saved (pictureOf), the SVG.
#pragma once

#include "picture/drawing_record.h"

#include "plot/canvas.h"

#include "raster/colours.h"

#include <QPoint>
#include <QRgb>
#include <QSize>

class PlotCanvas : public Unit1::TCanvas {
public:
    // The colour clDefault stands for until told otherwise: the usual
    // window background.
    static constexpr QRgb usualDefaultColor = raster::usualBackground;

    PlotCanvas();

    // In logical pixels.
    QSize size() const { return record_.size(); }
    void resize(QSize size);
    // The colour clDefault stands for.
    void setDefaultColor(QRgb color);
    // Whether anything was drawn yet; until then the picture is the default
    // colour, whatever that is at the time.
    bool hasDrawn() const { return drawn_; }

    const DrawingRecord &record() const { return record_; }

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    QRgb default_ = usualDefaultColor;
    QPoint penPosition_{0, 0};
    bool drawn_ = false;
    DrawingRecord record_;
};
