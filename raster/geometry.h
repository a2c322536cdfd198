// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Points, sizes and rectangles of whole pixels, and colours, for the pixel
// routines that the desktop program and the web page share. A rectangle
// holds its four edges inclusively and follows the rules of Qt's QRect
// (which the desktop program hands in and out) in everything it offers: a
// null one, the normalisation before an intersection, the width of one
// whose right edge lies left of its left one, so that the same calls give
// the same pixels on either side.
#pragma once

#include <algorithm>
#include <cstdint>

namespace raster {

// 0xAARRGGBB, the alpha always opaque: the layout of Qt's QRgb.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue)
{
    return 0xff000000u | (Rgb(red & 0xff) << 16) | (Rgb(green & 0xff) << 8) | Rgb(blue & 0xff);
}

struct Point {
    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}

    int x = 0, y = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(int width, int height) : width(width), height(height) {}

    int width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Size &, const Size &) = default;
};

class Rect {
public:
    // The null rectangle.
    constexpr Rect() = default;
    constexpr Rect(Point topLeft, Point bottomRight)
        : x1_(topLeft.x), y1_(topLeft.y), x2_(bottomRight.x), y2_(bottomRight.y)
    {
    }
    constexpr Rect(int left, int top, int width, int height)
        : x1_(left), y1_(top), x2_(int(std::int64_t{left} + width - 1)), y2_(int(std::int64_t{top} + height - 1))
    {
    }
    constexpr Rect(Point topLeft, Size size) : Rect(topLeft.x, topLeft.y, size.width, size.height) {}

    constexpr int left() const { return x1_; }
    constexpr int top() const { return y1_; }
    constexpr int right() const { return x2_; }
    constexpr int bottom() const { return y2_; }
    constexpr int width() const { return int(std::int64_t{x2_} - x1_ + 1); }
    constexpr int height() const { return int(std::int64_t{y2_} - y1_ + 1); }
    constexpr Point topLeft() const { return {x1_, y1_}; }
    constexpr Point bottomRight() const { return {x2_, y2_}; }

    constexpr bool isNull() const { return x2_ == x1_ - 1 && y2_ == y1_ - 1; }
    constexpr bool isEmpty() const { return x1_ > x2_ || y1_ > y2_; }

    constexpr Rect translated(Point by) const { return Rect(Point{x1_ + by.x, y1_ + by.y}, Point{x2_ + by.x, y2_ + by.y}); }

    constexpr bool contains(const Rect &other) const
    {
        if (isNull() || other.isNull())
            return false;
        const Span x = spanX(), y = spanY(), ox = other.spanX(), oy = other.spanY();
        return ox.low >= x.low && ox.high <= x.high && oy.low >= y.low && oy.high <= y.high;
    }
    constexpr bool intersects(const Rect &other) const
    {
        if (isNull() || other.isNull())
            return false;
        const Span x = spanX(), y = spanY(), ox = other.spanX(), oy = other.spanY();
        return !(x.low > ox.high || ox.low > x.high || y.low > oy.high || oy.low > y.high);
    }
    // The pixels in both; the null rectangle when none.
    constexpr Rect operator&(const Rect &other) const
    {
        if (!intersects(other))
            return {};
        const Span x = spanX(), y = spanY(), ox = other.spanX(), oy = other.spanY();
        return Rect(Point{std::max(x.low, ox.low), std::max(y.low, oy.low)},
                    Point{std::min(x.high, ox.high), std::min(y.high, oy.high)});
    }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;

private:
    struct Span {
        int low, high;
    };
    // An edge pair in order; a width of zero keeps its order, as in Qt.
    constexpr Span spanX() const { return std::int64_t{x2_} - x1_ + 1 < 0 ? Span{x2_, x1_} : Span{x1_, x2_}; }
    constexpr Span spanY() const { return std::int64_t{y2_} - y1_ + 1 < 0 ? Span{y2_, y1_} : Span{y1_, y2_}; }

    int x1_ = 0, y1_ = 0, x2_ = -1, y2_ = -1;
};

} // namespace raster
