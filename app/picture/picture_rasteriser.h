// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The rasteriser of the pixel routines (raster/rasteriser.h) for the
// desktop's pictures: Qt's points and rectangles, the drawing record's
// steps, and the screen's damage told what each call drew over.
#pragma once

#include "picture/damage.h"
#include "picture/drawing_record.h"
#include "picture/tiled_picture.h"

#include "raster/rasteriser.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <vector>

class PictureRasteriser {
public:
    explicit PictureRasteriser(TiledPicture &picture, double devicePixelRatio = 1.0, Damage *damage = nullptr);
    PictureRasteriser(const PictureRasteriser &) = delete;
    PictureRasteriser &operator=(const PictureRasteriser &) = delete;

    double devicePixelRatio() const { return core_.devicePixelRatio(); }
    // Where it marks what it draws; none to mark nothing.
    void setDamage(Damage *damage);
    // For a picture to be drawn anew: what it holds is at the former ratio.
    void setDevicePixelRatio(double devicePixelRatio) { core_.setDevicePixelRatio(devicePixelRatio); }
    // In logical pixels.
    QSize size() const { return qtSize(core_.size()); }

    // A new size in logical pixels, keeping what the picture shows where it is.
    void resize(QSize size) { core_.resize(rasterSize(size)); }
    // All of the picture in one colour.
    void clear(QRgb color) { core_.clear(color); }
    // `bounds` are inclusive and may reach one pixel beyond the area, where
    // the frame's side is then not drawn.
    void rectangle(const QRect &bounds, QRgb brush, Stroke pen) { core_.rectangle(rasterRect(bounds), brush, pen); }
    void line(QPoint from, QPoint to, Stroke pen) { core_.line(rasterPoint(from), rasterPoint(to), pen); }

    // Marks in the damage what `step` draws over, drawing nothing.
    void markDrawnBy(const DrawingRecord::Step &step) { core_.markDrawnBy(rasterStep(step)); }
    // Draws `record` again within the logical rectangles `within` (sorted by
    // top, those of one top of one height) onto a picture that shows a
    // record of the same size and no resize: each is made blank, then every
    // step that reaches it is drawn clipped to it. Marks nothing.
    void redrawWithin(const DrawingRecord &record, const std::vector<QRect> &within);

    static raster::Step rasterStep(const DrawingRecord::Step &step)
    {
        return {raster::Step::Kind(step.kind), step.pen, step.brush, rasterPoint(step.from), rasterPoint(step.to)};
    }

private:
    // The damage told in Qt's terms.
    class Marks final : public raster::DamageMarks {
    public:
        Damage *damage = nullptr;

        void markAll() override { damage->markAll(); }
        void markErased() override { damage->markErased(); }
        void markInk(const raster::Rect &area) override { damage->markInk(qtRect(area)); }
        void markLine(raster::Point from, raster::Point to, int reach, const raster::Rect &bounds) override
        {
            damage->markLine(qtPoint(from), qtPoint(to), reach, qtRect(bounds));
        }
    };

    Marks marks_;
    raster::Rasteriser core_;
};
