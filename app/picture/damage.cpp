// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/damage.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>

void Damage::compact(std::vector<Cell> &cells)
{
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

void Damage::markInk(const QRect &area)
{
    if (area.isEmpty() || area.left() < 0 || area.top() < 0)
        return;
    const int firstColumn = area.left() / cellSize, lastColumn = area.right() / cellSize;
    const int firstRow = area.top() / cellSize, lastRow = area.bottom() / cellSize;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            markCell(cellOf(column, row));
}

void Damage::markLongLine(QPointF from, QPointF to, int reach, const QRect &bounds)
{
    // Halved until each part lies along a row or a column of cells, so that
    // a long side of the polygon marks the cells along it, not its bounding
    // box; parts wholly outside are dropped at once, so a line reaching far
    // beyond the picture costs what its visible part does. A part's pixels
    // lie between the floor and the ceiling of its ends, give or take the
    // pen's reach.
    // Held well inside int: the ends may lie anywhere in the canvas's range.
    const auto pixel = [reach](double value, int side) {
        return int(std::clamp(side < 0 ? std::floor(value) - reach : std::ceil(value) + reach, -0x1p30, 0x1p30));
    };
    const QRect box(QPoint(pixel(std::min(from.x(), to.x()), -1), pixel(std::min(from.y(), to.y()), -1)),
                    QPoint(pixel(std::max(from.x(), to.x()), 1), pixel(std::max(from.y(), to.y()), 1)));
    const QRect inside = box & bounds;
    if (inside.isEmpty())
        return;
    // A short part across a corner of four cells may touch all four.
    const int columns = inside.right() / cellSize - inside.left() / cellSize;
    const int rows = inside.bottom() / cellSize - inside.top() / cellSize;
    const bool shortPart = std::abs(to.x() - from.x()) + std::abs(to.y() - from.y()) <= 2;
    if (columns > 1 || rows > 1 || (columns == 1 && rows == 1 && !shortPart)) {
        const QPointF middle = (from + to) / 2;
        markLongLine(from, middle, reach, bounds);
        markLongLine(middle, to, reach, bounds);
        return;
    }
    markInk(inside);
}

void Damage::markErased()
{
    changed_.insert(changed_.end(), inked_.begin(), inked_.end());
    inked_.clear();
    inkedCompacted_ = 0;
    forgetRecentCells();
}

std::vector<QRect> Damage::take(QSize size)
{
    const QRect area(QPoint(0, 0), size);
    const bool all = std::exchange(all_, false);
    // The ink stays bounded by the cells it covers, however often drawn.
    if (inked_.size() > 2 * inkedCompacted_ + 1024) {
        compact(inked_);
        inkedCompacted_ = inked_.size();
    }
    forgetRecentCells();
    std::vector<QRect> runs;
    if (all) {
        changed_.clear();
        if (!area.isEmpty())
            runs.push_back(area);
        return runs;
    }
    compact(changed_);
    std::vector<Cell> cells;
    cells.swap(changed_);
    if (area.isEmpty())
        return runs;
    const auto runRect = [&](int row, int left, int right) {
        return QRect(QPoint(left * cellSize, row * cellSize),
                     QPoint(right * cellSize + cellSize - 1, row * cellSize + cellSize - 1)) &
               area;
    };
    // Sorted by row, then column: a run goes on while the next cell is the
    // next one of its row.
    for (std::size_t c = 0; c < cells.size();) {
        const int row = int(cells[c] >> 32), left = int(cells[c] & 0xffffffffu);
        int right = left;
        for (++c; c < cells.size() && int(cells[c] >> 32) == row && int(cells[c] & 0xffffffffu) == right + 1; ++c)
            ++right;
        if (const QRect run = runRect(row, left, right); !run.isEmpty())
            runs.push_back(run);
    }
    return runs;
}
