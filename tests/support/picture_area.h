// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A drawing area of a given size without a window: the program's own canvas
// and pictures, for the plot command to draw on in tests and benchmarks.
#pragma once

#include "support/shown_canvas.h"

#include "plot/canvas.h"

#include <QSize>

#include <cstdint>

namespace testing_support {

class PictureArea : public Unit1::TDrawingArea {
public:
    explicit PictureArea(QSize size, QRgb background = qRgb(0xef, 0xef, 0xef))
    {
        canvas.setDefaultColor(background);
        canvas.resize(size);
    }
    std::int32_t Width() const override { return canvas.size().width(); }
    std::int32_t Height() const override { return canvas.size().height(); }
    Unit1::TCanvas &Canvas() override { return canvas; }

    ShownCanvas canvas;
};

} // namespace testing_support
