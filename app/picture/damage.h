// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the drawing changed on a picture since the screen was last told, as
// coarse square cells of logical pixels.
//
// The rasteriser marks the cells under what it draws, and a clear marks the
// cells of all it had drawn since the last clear (the ink it erases): no
// pixel is compared. They are taken as each row's runs of cells: the cells
// to draw again, and, merged into a few rectangles (damage_cover.h), what the
// screen is told to repaint.
#pragma once

#include "picture/damage_cover.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Damage {
public:
    static constexpr int cellSize = 32;
    static constexpr int maxRectangles = damage_cover::maxRectangles;

    Damage() { forgetRecentCells(); }

    // Everything, as for a new blank colour or a picture made anew; what
    // was inked before goes with it.
    void markAll()
    {
        all_ = true;
        markErased();
    }
    // Ink drawn over `area` (in logical pixels, clipped by the caller).
    void markInk(const QRect &area);
    // A line's ink, `reach` logical pixels on either side of the straight
    // line between the two pixels, clipped to `bounds`.
    void markLine(QPoint from, QPoint to, int reach, const QRect &bounds)
    {
        // Most lines are a curve's short pieces, within one cell or across
        // one cell's edge: their box is their cells.
        // In 64 bits: the ends may lie anywhere in the canvas's range.
        const std::int64_t left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
        const std::int64_t top = std::min(from.y(), to.y()), bottom = std::max(from.y(), to.y());
        if (right - left < cellSize && bottom - top < cellSize && left > reach && top > reach &&
            right < bounds.right() - reach && bottom < bounds.bottom() - reach) {
            // Inside the bounds, so within int.
            const int firstColumn = int(left - reach) / cellSize, lastColumn = int(right + reach) / cellSize;
            const int firstRow = int(top - reach) / cellSize, lastRow = int(bottom + reach) / cellSize;
            if (lastColumn - firstColumn + lastRow - firstRow <= 1) {
                for (int row = firstRow; row <= lastRow; ++row)
                    for (int column = firstColumn; column <= lastColumn; ++column)
                        markCell(cellOf(column, row));
                return;
            }
        }
        markLongLine(QPointF(from), QPointF(to), reach, bounds);
    }
    // A clear: all the ink since the last one is gone.
    void markErased();
    // While on, what is marked is ink that was there (a step of the drawing
    // shown) and goes: its cells are among the inked ones already. Turned
    // off, the marks after are all stored, none dropped for one before.
    void markingErasedInk(bool on)
    {
        erasing_ = on;
        if (!on)
            forgetRecentCells();
    }

    // A cell, as the marks store it.
    using Cell = std::uint64_t;
    // The cells marked since the last take, in the order marked: those from
    // a count taken before some marks are the cells those marks gave.
    std::size_t changedCount() const { return changed_.size(); }
    std::vector<Cell> changedSince(std::size_t count) const
    {
        return {changed_.begin() + std::ptrdiff_t(count), changed_.end()};
    }
    // The cells some marks gave before, marked again as ink that goes.
    void markErasedCells(const std::vector<Cell> &cells) { changed_.insert(changed_.end(), cells.begin(), cells.end()); }

    // The cells marked since the last call, as each row's runs of cells in
    // logical pixels within `area`, row by row and left to right; all of the
    // area as one when everything was marked.
    std::vector<QRect> take(QSize area);

private:
    static Cell cellOf(int column, int row) { return (Cell(std::uint32_t(row)) << 32) | std::uint32_t(column); }
    void markCell(Cell cell)
    {
        // Most marks repeat a cell marked a moment ago (a curve's pieces,
        // the halves of a long line): dropped here, they are not sorted later.
        Cell &recent = recent_[(std::size_t(cell >> 32) * 31 + std::size_t(cell & 0xffffffffu)) % recent_.size()];
        if (recent == cell)
            return;
        recent = cell;
        changed_.push_back(cell);
        if (!erasing_)
            inked_.push_back(cell);
    }
    // Both lists hold every cell the recent ones name; forgotten whenever
    // either list is emptied.
    void forgetRecentCells() { recent_.fill(noCell); }
    static void compact(std::vector<Cell> &cells);
    void markLongLine(QPointF from, QPointF to, int reach, const QRect &bounds);

    // Cells changed since the screen was last told, and cells inked since
    // the last clear; either may hold a cell more than once until compacted.
    std::vector<Cell> changed_, inked_;
    std::size_t inkedCompacted_ = 0;
    static constexpr Cell noCell = ~Cell{0};
    std::array<Cell, 512> recent_;
    bool all_ = false;
    bool erasing_ = false;
};
