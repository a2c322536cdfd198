// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/screen_picture.h"

#include "picture/damage_cover.h"
#include "picture/record_difference.h"
#include "picture/record_replay.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

ScreenPicture::ScreenPicture(double devicePixelRatio)
    : ratio_(devicePixelRatio), picture_(raster::usualBackground), rasteriser_(picture_, ratio_, &damage_)
{
}

void ScreenPicture::setDevicePixelRatio(double devicePixelRatio)
{
    if (devicePixelRatio == ratio_)
        return;
    ratio_ = devicePixelRatio;
    rasteriser_.setDevicePixelRatio(ratio_);
    shown_.reset();
}

QRegion ScreenPicture::update(const DrawingRecord &record)
{
    if (shown_ && *shown_ == record)
        return {};
    if (shown_ && record.continues(*shown_)) {
        lastDrawn_.clear();
        lastDrawnCells_.clear();
        replayFrom(record, shown_->steps().size(), rasteriser_);
        shown_ = record;
        return damage_cover::coverOf(damage_.take(record.size()), rasteriser_.devicePixelRatio());
    }
    if (shown_ && comparable(*shown_, record)) {
        // Only the cells under the steps that differ change: those of the
        // shown drawing erase theirs, the new ones draw theirs; the cells
        // are drawn again whole, so that the steps that stay show there too.
        const RecordDifference difference = differingSteps(*shown_, record);
        if (difference.erased == lastDrawn_) {
            damage_.markErasedCells(lastDrawnCells_);
        } else {
            damage_.markingErasedInk(true);
            for (const std::size_t s : difference.erased)
                rasteriser_.markDrawnBy(shown_->steps()[s]);
        }
        damage_.markingErasedInk(false);
        const std::size_t drawnFrom = damage_.changedCount();
        for (const std::size_t s : difference.drawn)
            rasteriser_.markDrawnBy(record.steps()[s]);
        lastDrawnCells_ = damage_.changedSince(drawnFrom);
        lastDrawn_ = difference.drawn;
        const std::vector<QRect> cells = damage_.take(record.size());
        // Where most steps differ (another curve), drawing the cells again
        // would draw most steps once for each cell they cross: drawing all
        // once costs less, and gives the same pixels.
        if (difference.erased.size() + difference.drawn.size() > record.steps().size()) {
            rasteriser_.setDamage(nullptr);
            replay(record, rasteriser_);
            rasteriser_.setDamage(&damage_);
        } else {
            rasteriser_.redrawWithin(record, cells);
        }
        shown_ = record;
        return damage_cover::coverOf(cells, rasteriser_.devicePixelRatio());
    }
    lastDrawn_.clear();
    lastDrawnCells_.clear();
    if (!shown_)
        damage_.markAll();
    replay(record, rasteriser_);
    shown_ = record;
    return damage_cover::coverOf(damage_.take(record.size()), rasteriser_.devicePixelRatio());
}

void ScreenPicture::paint(QPainter &painter, const QRegion &region) const
{
    // In the painter's own pixels, which are the picture's: each logical
    // rectangle covers the device pixels it touches, and the few that a
    // rounding puts beyond the picture show its blank colour.
    const double ratio = rasteriser_.devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    const QRect whole(QPoint(0, 0), picture_.size());
    for (const QRect &rect : region) {
        const QRect pixels =
            QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio).toAlignedRect();
        picture_.paint(painter, pixels & whole);
        for (const QRect &beyond : QRegion(pixels) - whole)
            painter.fillRect(beyond, QColor(picture_.blankColor()));
    }
    painter.restore();
}
