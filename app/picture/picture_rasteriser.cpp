// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/picture_rasteriser.h"

// Passes drawing on to core_, which knows only the pixel routines' types; damage goes the other
// way, through marks_.
PictureRasteriser::PictureRasteriser(TiledPicture &picture, double devicePixelRatio, Damage *damage)
    : core_(picture.core(), devicePixelRatio)
{
    setDamage(damage);
}

void PictureRasteriser::setDamage(Damage *damage)
{
    marks_.damage = damage;
    // The methods of marks_ use its pointer without a test, so with no damage core_ gets no marks
    // at all.
    core_.setDamage(damage ? &marks_ : nullptr);
}

void PictureRasteriser::redrawWithin(const DrawingRecord &record, const std::vector<QRect> &within)
{
    std::vector<raster::Step> steps;
    steps.reserve(record.steps().size());
    for (const DrawingRecord::Step &step : record.steps())
        steps.push_back(rasterStep(step));
    std::vector<raster::Rect> rects;
    rects.reserve(within.size());
    for (const QRect &rect : within)
        rects.push_back(rasterRect(rect));
    core_.redrawWithin(steps, record.blankColor(), rects);
}
