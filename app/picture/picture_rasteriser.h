// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Draws the plotter's calls onto a picture at a device pixel ratio:
// rectangles filled with a brush and framed with a pen, and lines that leave
// out their end pixel, all clipped to the picture.
//
// Coordinates are logical pixels. At a ratio other than 1 each logical pixel
// is that many device pixels, its edges rounded to the nearest; a pen of one
// logical pixel is the ratio rounded (at least one device pixel), so that the
// picture need not be scaled to be shown.
//
// Given a Damage, it marks there what each call drew over. It also draws a
// record again within some rectangles alone, each call clipped to them, with
// exactly the pixels that drawing it whole gives there.
#pragma once

#include "picture/drawing_record.h"
#include "picture/tiled_picture.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

class Damage;

class PictureRasteriser {
public:
    explicit PictureRasteriser(TiledPicture &picture, double devicePixelRatio = 1.0, Damage *damage = nullptr);

    double devicePixelRatio() const { return ratio_; }
    // Where it marks what it draws; none to mark nothing.
    void setDamage(Damage *damage) { damage_ = damage; }
    // For a picture to be drawn anew: what it holds is at the former ratio.
    void setDevicePixelRatio(double devicePixelRatio);
    // In logical pixels.
    QSize size() const { return size_; }

    // A new size in logical pixels, keeping what the picture shows where it is.
    void resize(QSize size);
    // All of the picture in one colour.
    void clear(QRgb color);
    // `bounds` are inclusive and may reach one pixel beyond the area, where
    // the frame's side is then not drawn.
    void rectangle(const QRect &bounds, QRgb brush, Stroke pen);
    void line(QPoint from, QPoint to, Stroke pen);

    // Marks in the damage what `step` draws over, drawing nothing.
    void markDrawnBy(const DrawingRecord::Step &step);
    // Draws `record` again within the logical rectangles `within` (sorted by
    // top, those of one top of one height) onto a picture that shows a
    // record of the same size and no resize: each is made blank, then every
    // step that reaches it is drawn clipped to it. Marks nothing.
    void redrawWithin(const DrawingRecord &record, const std::vector<QRect> &within);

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
    QRect deviceRect(const QRect &bounds, int penWidth) const;
    void markInk(const QRect &logical);
    void markRectangle(const QRect &bounds, const Stroke &pen, bool filled);
    // The device pixels of a logical rectangle's pixels, those it touches
    // in part included.
    QRect touchedPixels(const QRect &logical) const;
    // The device pixels that drawing a step may change.
    QRect reachOf(const DrawingRecord::Step &step) const;
    // Each draws only within `clip`, device pixels inside the picture.
    void drawRectangle(const QRect &bounds, QRgb brush, const Stroke &pen, const QRect &clip, bool filled);
    void drawLine(QPoint from, QPoint to, const Stroke &pen, const QRect &clip);

    TiledPicture &picture_;
    Damage *damage_;
    double ratio_;
    // The ratio when it is a whole number, else 0.
    int wholeRatio_;
    // A pen of one logical pixel, in device pixels.
    int unitPenWidth_ = 1;
    // In logical pixels.
    QSize size_{0, 0};
};
