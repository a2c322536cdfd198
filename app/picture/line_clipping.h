// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The line clipping of the pixel routines (raster/line_clipping.h) with Qt's
// points and rectangles, for the vector documents.
#pragma once

#include "picture/qt_geometry.h"

#include "raster/line_clipping.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>
#include <utility>

inline std::optional<std::pair<QPointF, QPointF>> qtLinePart(const std::optional<raster::LinePart> &part)
{
    if (!part)
        return std::nullopt;
    return std::pair{QPointF(part->first.x, part->first.y), QPointF(part->second.x, part->second.y)};
}

// The part of the line from a to b inside `area`, or none.
inline std::optional<std::pair<QPointF, QPointF>> clippedLine(QPointF a, QPointF b, const QRectF &area)
{
    return qtLinePart(raster::clippedLine({a.x(), a.y()}, {b.x(), b.y()},
                                          raster::Bounds{area.left(), area.top(), area.right(), area.bottom()}));
}

// The part of a line between two pixels that shows on an area of that size.
inline std::optional<std::pair<QPointF, QPointF>> shownPartOfLine(QPoint from, QPoint to, QSize area)
{
    return qtLinePart(raster::shownPartOfLine(rasterPoint(from), rasterPoint(to), rasterSize(area)));
}
