// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The rules live where the web page uses them too; here they take Qt's
// points and rectangles.
#include "window/point_dragging.h"

#include "picking/point_picking.h"
#include "picture/qt_geometry.h"

std::optional<std::size_t> markerAt(const std::vector<Unit1::TablePoint> &points, QPoint pixel, QSize area)
{
    return picking::markerAt(points, rasterPoint(pixel), rasterSize(area));
}

std::optional<std::size_t> sideAt(const std::vector<Unit1::TablePoint> &points, QPoint pixel)
{
    return picking::sideAt(points, rasterPoint(pixel));
}

Unit1::TablePoint draggedTo(QPoint pixel, const QRect &bounds, const Unit1::TFormatSettings &settings)
{
    return picking::draggedTo(rasterPoint(pixel), rasterRect(bounds), settings);
}
