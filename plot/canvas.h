// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing surface the plotter paints on: a brush colour, a pen (colour
// and width), filled and framed rectangles, and pen moves and lines on 32-bit
// pixel coordinates. The window
// implements it on its picture; tests and benchmarks implement it to record or
// to discard the calls.
#pragma once

#include <cstdint>

namespace Unit1 {

// 0x00BBGGRR for plain colours; values with high bits set name a colour that
// the surface resolves itself.
using TColor = std::uint32_t;

// The surface's own background colour.
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBlack = 0x000000;

struct TBrush {
    TColor Color = clDefault;

    friend bool operator==(const TBrush &, const TBrush &) = default;
};

// Lines and rectangle frames; Width is in pixels.
struct TPen {
    TColor Color = clBlack;
    std::int32_t Width = 1;

    friend bool operator==(const TPen &, const TPen &) = default;
};

class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;
    virtual ~TCanvas() = default;

    // Read by Rectangle when it fills.
    TBrush Brush;
    // Read by Rectangle for its frame and by LineTo.
    TPen Pen;

    // Fills [x1, x2) x [y1, y2) with the brush and frames it with the pen on
    // its outermost pixels.
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // Sets the pen position.
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    // Draws from the pen position to (x, y), leaving out the end pixel, and
    // leaves the pen there.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
};

// What the plot command needs of its drawing area: its size and its canvas.
class TDrawingArea {
public:
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    virtual TCanvas &Canvas() = 0;

protected:
    ~TDrawingArea() = default;
};

} // namespace Unit1
