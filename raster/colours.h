// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The one conversion between the plotter's colours (0x00BBGGRR, or a named
// colour such as clDefault) and the pictures' (0xAARRGGBB), and the pen a
// picture draws with.
#pragma once

#include "raster/geometry.h"

#include "plot/canvas.h"

namespace raster {

// The colour clDefault stands for unless told otherwise: the usual window
// background.
inline constexpr Rgb usualBackground = rgb(0xef, 0xef, 0xef);

// The colour `color` stands for, with clDefault standing for `defaultColor`.
constexpr Rgb rgbOf(Unit1::TColor color, Rgb defaultColor)
{
    if (color == Unit1::clDefault)
        return defaultColor;
    return rgb(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

constexpr Unit1::TColor plotColourOf(Rgb color)
{
    return Unit1::TColor((color >> 0) & 0xff) << 16 | Unit1::TColor((color >> 8) & 0xff) << 8 |
           Unit1::TColor((color >> 16) & 0xff);
}

// How a line or a rectangle's frame is drawn: its colour and its width in
// logical pixels.
struct Stroke {
    // No pen is wider: a wider one is drawn as this.
    static constexpr int widest = 64;

    Rgb color = rgb(0, 0, 0);
    int width = 1;

    friend bool operator==(const Stroke &, const Stroke &) = default;
};

} // namespace raster
