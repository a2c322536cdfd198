// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "web_canvas.h"

#include "raster/canvas_calls.h"

#include <optional>
#include <utility>

void WebCanvas::startOver(raster::Size size)
{
    size_ = size;
    blank_ = raster::usualBackground;
    steps_.clear();
    // Brush and Pen go back to their defaults too, so no colour or width carries over from the
    // drawing before.
    Brush = {};
    Pen = {};
    pen_ = {};
}

void WebCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const std::optional<raster::Rect> bounds = raster::rectangleBounds(x1, y1, x2, y2, size_);
    if (!bounds)
        return;
    const raster::Rgb brush = raster::rgbOf(Brush.Color, raster::usualBackground);
    // All of the area: what was drawn before is gone.
    if (raster::coversArea(x1, y1, x2, y2, size_)) {
        // Dropping the hidden steps keeps the list short, and blank_ takes the brush's colour as
        // the new background. The rectangle itself is still recorded below, since its outline
        // shows.
        steps_.clear();
        blank_ = brush;
    }
    // Pen and brush are converted now, so changing them later leaves recorded steps as they are.
    steps_.push_back({raster::Step::Kind::Rectangle, raster::strokeOf(Pen), brush, bounds->topLeft(),
                      bounds->bottomRight()});
}

void WebCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    const raster::Point to(x, y);
    // The position moves even when the line is not recorded, so the next line starts from the
    // right place.
    const raster::Point from = std::exchange(pen_, to);
    // Kept as the desktop's record keeps them: what can show.
    if (raster::lineCanShow(from, to, size_))
        steps_.push_back({raster::Step::Kind::Line, raster::strokeOf(Pen), 0, from, to});
}

// Replays the steps without changing them, so one drawing can be made at several ratios.
void WebCanvas::rasterise(double devicePixelRatio, std::vector<std::uint32_t> &rgba, raster::Size &pixels,
                          bool asBytes) const
{
    raster::TiledPicture picture(blank_);
    raster::Rasteriser rasteriser(picture, devicePixelRatio);
    rasteriser.resize(size_);
    rasteriser.clear(blank_);
    for (const raster::Step &step : steps_) {
        if (step.kind == raster::Step::Kind::Rectangle)
            rasteriser.rectangle(raster::Rect(step.from, step.to), step.brush, step.pen);
        else
            rasteriser.line(step.from, step.to, step.pen);
    }
    pixels = picture.size();
    // Sized by the picture in device pixels, not by size_, which is in logical ones.
    rgba.assign(std::size_t(pixels.width) * std::size_t(pixels.height), 0);
    picture.copyPixels(raster::Rect(raster::Point(0, 0), pixels), rgba.data(), std::size_t(pixels.width));
    // Otherwise 0xff112233 becomes 0xff332211, which lies in memory as 11, 22, 33, ff.
    if (!asBytes)
        return;
    // 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
    for (std::uint32_t &c : rgba)
        c = (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
}
