// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a repaint after a change may cover: every changed pixel, and nothing
// beyond the damage cells near the ink before or after (two pixels around
// it: a pen may spill into the next pixel at a fractional ratio, and a line's
// cells are found from its ends, not its pixels).
#pragma once

#include "picture/damage.h"

#include <QImage>
#include <QRegion>
#include <QString>

namespace testing_support {

// The pixels that differ between two pictures of one size.
inline QRegion differingPixels(const QImage &before, const QImage &after)
{
    QRegion differing;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                differing += QRect(x, y, 1, 1);
    return differing;
}

// The pixels of a picture not in its blank colour.
inline QRegion inkOf(const QImage &picture, QRgb blank)
{
    QRegion ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != blank)
                ink += QRect(x, y, 1, 1);
    return ink;
}

// The damage cells within two pixels of any pixel of `ink`.
inline QRegion cellsAround(const QRegion &ink)
{
    constexpr int cell = Damage::cellSize;
    QRegion cells;
    for (const QRect &rect : ink) {
        const QRect near = rect.adjusted(-2, -2, 2, 2);
        for (int top = std::max(0, near.top()) / cell * cell; top <= near.bottom(); top += cell)
            for (int left = std::max(0, near.left()) / cell * cell; left <= near.right(); left += cell)
                cells += QRect(left, top, cell, cell);
    }
    return cells;
}

// Empty when `repainted` covers every pixel of `changed` and stays within the
// cells around `ink` (the ink before and after), else what is wrong.
inline QString boxesAroundChanges(const QRegion &repainted, const QRegion &changed, const QRegion &ink)
{
    if (!changed.subtracted(repainted).isEmpty())
        return QStringLiteral("a changed pixel is not repainted");
    if (!repainted.subtracted(cellsAround(ink)).isEmpty())
        return QStringLiteral("a repaint beyond the cells of the ink at %1,%2")
            .arg(repainted.subtracted(cellsAround(ink)).boundingRect().x())
            .arg(repainted.subtracted(cellsAround(ink)).boundingRect().y());
    if (repainted.rectCount() > Damage::maxRectangles)
        return QStringLiteral("%1 rectangles").arg(repainted.rectCount());
    return {};
}

} // namespace testing_support
