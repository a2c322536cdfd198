// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Draws the plotter's calls onto a tiled picture at a device pixel ratio:
// rectangles filled with a brush and framed with a pen, and lines that leave
// out their end pixel, all clipped to the picture.
//
// Coordinates are logical pixels. At a ratio other than 1 each logical pixel
// is that many device pixels, its edges rounded to the nearest; a pen of one
// logical pixel is the ratio rounded (at least one device pixel), so that the
// picture need not be scaled to be shown.
//
// Given marks for damage, it tells them what each call drew over. It also
// draws a drawing's steps again within some rectangles alone, each call
// clipped to them, with exactly the pixels that drawing it whole gives there.
#pragma once

#include "raster/colours.h"
#include "raster/geometry.h"
#include "raster/tiled_picture.h"

#include <cstdint>
#include <vector>

namespace raster {

// One call of a drawing, in logical pixels, as a record keeps it.
struct Step {
    enum class Kind : std::uint8_t { Rectangle, Line, Resize } kind;
    Stroke pen;  // a line; a rectangle's frame
    Rgb brush;   // a rectangle's fill
    Point from;  // a line's start; a rectangle's top left; a resize's size
    Point to;    // a line's end (left out); a rectangle's bottom right

    friend bool operator==(const Step &, const Step &) = default;
};

// Where the rasteriser tells what it drew over, in logical pixels.
class DamageMarks {
public:
    // Everything, as a new colour over all.
    virtual void markAll() = 0;
    // The ink drawn since the last clear, which a clear erases.
    virtual void markErased() = 0;
    virtual void markInk(const Rect &area) = 0;
    // A line of pen `reach` from `from` to `to`, within `bounds`.
    virtual void markLine(Point from, Point to, int reach, const Rect &bounds) = 0;

protected:
    ~DamageMarks() = default;
};

class Rasteriser {
public:
    explicit Rasteriser(TiledPicture &picture, double devicePixelRatio = 1.0, DamageMarks *damage = nullptr);

    double devicePixelRatio() const { return ratio_; }
    // Where it marks what it draws; none to mark nothing.
    void setDamage(DamageMarks *damage) { damage_ = damage; }
    // For a picture to be drawn anew: what it holds is at the former ratio.
    void setDevicePixelRatio(double devicePixelRatio);
    // In logical pixels.
    Size size() const { return size_; }

    // A new size in logical pixels, keeping what the picture shows where it is.
    void resize(Size size);
    // All of the picture in one colour.
    void clear(Rgb color);
    // `bounds` are inclusive and may reach one pixel beyond the area, where
    // the frame's side is then not drawn.
    void rectangle(const Rect &bounds, Rgb brush, Stroke pen);
    void line(Point from, Point to, Stroke pen);

    // Marks in the damage what `step` draws over, drawing nothing.
    void markDrawnBy(const Step &step);
    // Draws `steps` again within the logical rectangles `within` (sorted by
    // top, those of one top of one height) onto a picture that shows them
    // at the same size, with no resize among them: each rectangle is made
    // `blank`, then every step that reaches it is drawn clipped to it.
    // Marks nothing.
    void redrawWithin(const std::vector<Step> &steps, Rgb blank, const std::vector<Rect> &within);

private:
    // Logical pixel x's left edge in device pixels.
    std::int64_t edge(std::int64_t x) const;
    // A pen's width in device pixels.
    int devicePenWidth(const Stroke &pen) const;
    // The first of the pen's device pixels that a line through logical pixel
    // x covers across its direction.
    std::int64_t penPlace(std::int64_t x, int penWidth) const;
    // The device pixels of a logical rectangle; bounds beyond the area stay
    // beyond it by a pen's width.
    Rect deviceRect(const Rect &bounds, int penWidth) const;
    void markInk(const Rect &logical);
    void markRectangle(const Rect &bounds, const Stroke &pen, bool filled);
    // The device pixels of a logical rectangle's pixels, those it touches
    // in part included.
    Rect touchedPixels(const Rect &logical) const;
    // The device pixels that drawing a step may change.
    Rect reachOf(const Step &step) const;
    // Each draws only within `clip`, device pixels inside the picture.
    void drawRectangle(const Rect &bounds, Rgb brush, const Stroke &pen, const Rect &clip, bool filled);
    void drawLine(Point from, Point to, const Stroke &pen, const Rect &clip);

    TiledPicture &picture_;
    DamageMarks *damage_;
    double ratio_;
    // The ratio when it is a whole number, else 0.
    int wholeRatio_;
    // A pen of one logical pixel, in device pixels.
    int unitPenWidth_ = 1;
    // In logical pixels.
    Size size_{0, 0};
};

} // namespace raster
