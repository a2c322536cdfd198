// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing since the picture was last cleared as a whole, call by call,
// in logical pixels: the size and blank colour it began with, then each
// rectangle, each line and each resize (which forgets what lay outside) in
// the order drawn. It is what the SVG is written from, and what a picture at
// a new device pixel ratio is drawn from.
//
// It holds only what the picture can show: nothing while the area is
// empty, no line wholly beyond one edge, and a run of resizes as two steps.
#pragma once

#include "raster/colours.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

// How a line or a rectangle's frame is drawn.
using Stroke = raster::Stroke;

class DrawingRecord {
public:
    struct Step {
        enum class Kind : std::uint8_t { Rectangle, Line, Resize } kind;
        Stroke pen;  // a line; a rectangle's frame
        QRgb brush;  // a rectangle's fill
        QPoint from; // a line's start; a rectangle's top left; a resize's size
        QPoint to;   // a line's end (left out); a rectangle's bottom right

        friend bool operator==(const Step &, const Step &) = default;
    };

    // Begins again, for a picture of that size all in one colour.
    void startOver(QSize size, QRgb blank);
    void addRectangle(const QRect &bounds, QRgb brush, Stroke pen);
    // Whether it was kept: a line of which nothing can show is not.
    bool addLine(QPoint from, QPoint to, Stroke pen);
    void addResize(QSize size);

    QSize startSize() const { return startSize_; }
    QSize size() const { return size_; }
    QRgb blankColor() const { return blank_; }
    const std::vector<Step> &steps() const { return steps_; }

    // The same picture: the same start and the same steps.
    friend bool operator==(const DrawingRecord &, const DrawingRecord &) = default;
    // Whether this record goes on from `earlier`: the same start, and its
    // steps begin with all of earlier's.
    bool continues(const DrawingRecord &earlier) const;

private:
    QSize startSize_{0, 0};
    QSize size_{0, 0};
    QRgb blank_ = 0;
    std::vector<Step> steps_;
};
