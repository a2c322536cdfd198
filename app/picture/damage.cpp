// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/damage.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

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

QRegion Damage::take(QSize size)
{
    const QRect area(QPoint(0, 0), size);
    const bool all = std::exchange(all_, false);
    // The ink stays bounded by the cells it covers, however often drawn.
    if (inked_.size() > 2 * inkedCompacted_ + 1024) {
        compact(inked_);
        inkedCompacted_ = inked_.size();
    }
    forgetRecentCells();
    if (all) {
        changed_.clear();
        return area.isEmpty() ? QRegion() : QRegion(area);
    }
    compact(changed_);
    std::vector<Cell> cells;
    cells.swap(changed_);
    if (cells.empty() || area.isEmpty())
        return {};

    // Each row's runs of cells, as logical rectangles; rows with the same
    // runs as the one above join it, which keeps the rectangles banded as a
    // region's are.
    struct Run {
        int left, right; // in cells
        bool operator==(const Run &) const = default;
    };
    struct Band {
        int top, bottom; // in cells
        std::vector<Run> runs;
    };
    std::vector<Band> bands;
    for (std::size_t c = 0; c < cells.size();) {
        const int row = int(cells[c] >> 32);
        std::vector<Run> runs;
        for (; c < cells.size() && int(cells[c] >> 32) == row; ++c) {
            const int column = int(cells[c] & 0xffffffffu);
            if (!runs.empty() && runs.back().right + 1 == column)
                runs.back().right = column;
            else
                runs.push_back({column, column});
        }
        if (!bands.empty() && bands.back().bottom + 1 == row && bands.back().runs == runs)
            bands.back().bottom = row;
        else
            bands.push_back({row, row, std::move(runs)});
    }
    std::size_t count = 0;
    for (const Band &band : bands)
        count += band.runs.size();
    // Too many: a band's runs become one span, and bands of the same span join.
    if (count > std::size_t(maxRectangles)) {
        std::vector<Band> spans;
        for (const Band &band : bands) {
            const Run span{band.runs.front().left, band.runs.back().right};
            if (!spans.empty() && spans.back().bottom + 1 == band.top && spans.back().runs.front() == span)
                spans.back().bottom = band.bottom;
            else
                spans.push_back({band.top, band.bottom, {span}});
        }
        bands.swap(spans);
        count = bands.size();
    }
    const auto cellRect = [&](int top, int bottom, const Run &run) {
        return QRect(QPoint(run.left * cellSize, top * cellSize),
                     QPoint(run.right * cellSize + cellSize - 1, bottom * cellSize + cellSize - 1)) &
               area;
    };
    if (count > std::size_t(maxRectangles)) {
        QRect box;
        for (const Band &band : bands)
            box |= cellRect(band.top, band.bottom, band.runs.front());
        return box;
    }
    std::vector<QRect> rects;
    rects.reserve(count);
    for (const Band &band : bands)
        for (const Run &run : band.runs)
            if (const QRect rect = cellRect(band.top, band.bottom, run); !rect.isEmpty())
                rects.push_back(rect);
    // Rectangles that cover most of their box cost more as many than the
    // few pixels between them as one.
    QRect box;
    qint64 covered = 0;
    for (const QRect &rect : rects) {
        box |= rect;
        covered += qint64(rect.width()) * rect.height();
    }
    if (rects.size() > 1 && covered * 4 >= qint64(box.width()) * box.height() * 3)
        return box;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
