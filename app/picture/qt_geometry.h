// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The pixel routines' points, sizes and rectangles as Qt's, and back: the
// two follow the same rules, so these only move the numbers.
#pragma once

#include "raster/geometry.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <type_traits>

static_assert(std::is_same_v<QRgb, raster::Rgb>, "the pictures share Qt's colour layout");

inline raster::Point rasterPoint(QPoint p)
{
    return {p.x(), p.y()};
}
inline raster::Size rasterSize(QSize s)
{
    return {s.width(), s.height()};
}
inline raster::Rect rasterRect(const QRect &r)
{
    return raster::Rect(rasterPoint(r.topLeft()), rasterPoint(r.bottomRight()));
}
inline QPoint qtPoint(raster::Point p)
{
    return {p.x, p.y};
}
inline QSize qtSize(raster::Size s)
{
    return {s.width, s.height};
}
inline QRect qtRect(const raster::Rect &r)
{
    return QRect(qtPoint(r.topLeft()), qtPoint(r.bottomRight()));
}
