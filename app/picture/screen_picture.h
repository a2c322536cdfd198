// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the screen shows of the drawing: the picture at the screen's device
// pixel ratio, drawn from the drawing record, and what changed on it.
//
// Brought up to a record, it draws nothing when the record is the one it
// shows (the same click again), only what the record adds to it, or, for a
// new drawing of the same size and blank colour (a click, a drag step), the
// cells under the steps that differ from the shown one's (RecordDifference),
// erased and new, drawn again whole from the record and clipped to them (or
// all of it drawn again where most steps differ, which costs less); a frame
// drawn again alike marks nothing. Anything else (a first drawing, a
// resize, a new colour) it draws all anew. It tells the logical pixels to
// repaint: those cells, merged into a few rectangles (damage_cover.h). A new
// ratio makes the picture anew, to be shown whole. Painting copies the
// picture's device pixels as they are.
#pragma once

#include "picture/damage.h"
#include "picture/drawing_record.h"
#include "picture/picture_rasteriser.h"
#include "picture/tiled_picture.h"

#include <QRegion>

#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

class ScreenPicture {
public:
    explicit ScreenPicture(double devicePixelRatio = 1.0);

    double devicePixelRatio() const { return ratio_; }
    // The picture is made anew at that ratio at the next update, and shown whole.
    void setDevicePixelRatio(double devicePixelRatio);

    // Brings the picture to what `record` shows; gives the logical pixels
    // whose colour may have changed since the last update.
    QRegion update(const DrawingRecord &record);

    // Whether the picture shows what `record` does.
    bool shows(const DrawingRecord &record) const { return shown_ && *shown_ == record; }
    const TiledPicture &picture() const { return picture_; }
    // Paints the logical `region` with a painter on a device of this ratio;
    // a logical pixel beyond the picture shows its blank colour.
    void paint(QPainter &painter, const QRegion &region) const;

private:
    double ratio_;
    TiledPicture picture_;
    Damage damage_;
    PictureRasteriser rasteriser_;
    // What the picture shows; none until the first update or after a new ratio.
    std::optional<DrawingRecord> shown_;
    // The steps of the shown drawing marked as new at the last update, and
    // the cells they marked: a drag step or a click that alternates erases
    // just those steps next, and takes their cells without marking again.
    std::vector<std::size_t> lastDrawn_;
    std::vector<Damage::Cell> lastDrawnCells_;
};
