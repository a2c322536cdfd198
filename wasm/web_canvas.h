// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page's drawing area: the plotter draws on it as on the window's, its
// calls read by the same rules (raster/canvas_calls.h), and its picture is
// drawn by the same rasteriser at the screen's device pixel ratio.
#pragma once

#include "plot/canvas.h"

#include "raster/rasteriser.h"

#include <cstdint>
#include <vector>

class WebCanvas final : public Unit1::TCanvas, public Unit1::TDrawingArea {
public:
    // Forgets the drawing, for an area of that size in logical pixels.
    void startOver(raster::Size size);

    std::int32_t Width() const override { return size_.width; }
    std::int32_t Height() const override { return size_.height; }
    Unit1::TCanvas &Canvas() override { return *this; }

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { pen_ = raster::Point(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override;

    raster::Size size() const { return size_; }
    raster::Rgb blankColor() const { return blank_; }
    // The drawing as a record keeps it.
    const std::vector<raster::Step> &steps() const { return steps_; }

    // The drawing's pixels at that ratio, row by row, each as the bytes
    // red, green, blue, alpha (a canvas's ImageData), or as 0xAARRGGBB
    // words; the size in `pixels`.
    void rasterise(double devicePixelRatio, std::vector<std::uint32_t> &rgba, raster::Size &pixels,
                   bool asBytes = true) const;

private:
    raster::Size size_;
    raster::Rgb blank_ = raster::usualBackground;
    raster::Point pen_;
    std::vector<raster::Step> steps_;
};
