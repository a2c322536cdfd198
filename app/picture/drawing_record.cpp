// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/drawing_record.h"

#include "picture/qt_geometry.h"

#include "raster/canvas_calls.h"

#include <algorithm>

void DrawingRecord::startOver(QSize size, QRgb blank)
{
    steps_.clear();
    startSize_ = size_ = size;
    blank_ = blank;
}

void DrawingRecord::addRectangle(const QRect &bounds, QRgb brush, Stroke pen)
{
    if (size_.isEmpty())
        return;
    steps_.push_back({Step::Kind::Rectangle, pen, brush, bounds.topLeft(), bounds.bottomRight()});
}

bool DrawingRecord::addLine(QPoint from, QPoint to, Stroke pen)
{
    if (!raster::lineCanShow(rasterPoint(from), rasterPoint(to), rasterSize(size_)))
        return false;
    steps_.push_back({Step::Kind::Line, pen, 0, from, to});
    return true;
}

void DrawingRecord::addResize(QSize size)
{
    if (size == size_)
        return;
    size_ = size;
    // An empty area forgets all; so does a resize with nothing drawn yet.
    if (size.isEmpty() || steps_.empty()) {
        startOver(size, blank_);
        return;
    }
    // Resizes with nothing drawn between forget what lay outside the
    // smallest of them: two steps say it, the smallest and the last.
    const auto isResize = [this](std::size_t fromEnd) {
        return steps_.size() >= fromEnd && steps_[steps_.size() - fromEnd].kind == Step::Kind::Resize;
    };
    if (isResize(1) && isResize(2)) {
        Step &smallest = steps_[steps_.size() - 2];
        const Step &last = steps_.back();
        smallest.from = QPoint(std::min(smallest.from.x(), last.from.x()), std::min(smallest.from.y(), last.from.y()));
        steps_.pop_back();
    }
    steps_.push_back({Step::Kind::Resize, {}, 0, QPoint(size.width(), size.height()), {}});
}

bool DrawingRecord::continues(const DrawingRecord &earlier) const
{
    return startSize_ == earlier.startSize_ && blank_ == earlier.blank_ && steps_.size() >= earlier.steps_.size() &&
           std::equal(earlier.steps_.begin(), earlier.steps_.end(), steps_.begin());
}
