// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The tiled picture of the pixel routines (raster/tiled_picture.h) with
// Qt's sizes and rectangles, as one image, and painted with a QPainter.
#pragma once

#include "picture/qt_geometry.h"

#include "raster/tiled_picture.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

class QPainter;

class TiledPicture {
public:
    static constexpr int tileSize = raster::TiledPicture::tileSize;

    explicit TiledPicture(QRgb blank) : core_(blank) {}

    QSize size() const { return qtSize(core_.size()); }
    QRgb blankColor() const { return core_.blankColor(); }
    QRgb pixel(int x, int y) const { return core_.pixel(x, y); }
    // The whole picture as one image (small pictures only: it is the area).
    QImage image() const;
    // The bytes the tiles' pixels take, spare ones included.
    std::size_t pixelBytes() const { return core_.pixelBytes(); }
    // Paints the pixels in `area` at the same place of the painter, whose
    // own pixels are the picture's.
    void paint(QPainter &painter, const QRect &area) const;

    void resize(QSize size) { core_.resize(rasterSize(size)); }
    void clear(QRgb color) { core_.clear(color); }
    void fill(const QRect &area, QRgb color) { core_.fill(rasterRect(area), color); }
    void plot(int x, int y, QRgb color) { core_.plot(x, y, color); }

    raster::TiledPicture &core() { return core_; }
    const raster::TiledPicture &core() const { return core_; }

private:
    raster::TiledPicture core_;
};
