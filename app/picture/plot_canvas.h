// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The canvas the plotter draws the drawing area with. Each call goes to the
// picture of record (one device pixel per logical pixel: what is copied and
// saved as PNG), to the screen's picture as well when the screen's device
// pixel ratio is not 1, and into the drawing record (what is saved as SVG).
// The record is replayed only when a picture at a new ratio is made.
#pragma once

#include "picture/drawing_record.h"
#include "picture/picture_rasteriser.h"
#include "picture/tiled_picture.h"

#include "plot/canvas.h"

#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <memory>

class PlotCanvas : public Unit1::TCanvas {
public:
    PlotCanvas();

    // In logical pixels.
    QSize size() const { return record_.size(); }
    void resize(QSize size);
    // The colour clDefault stands for.
    void setDefaultColor(QRgb color);
    // The colour of lines and rectangle frames; black unless changed.
    void setPenColor(QRgb color) { pen_ = color; }
    // Whether anything was drawn yet; until then the picture is the default
    // colour, whatever that is at the time.
    bool hasDrawn() const { return drawn_; }

    const TiledPicture &pictureOfRecord() const { return recordPicture_; }
    const DrawingRecord &record() const { return record_; }
    // The picture at that many device pixels per logical pixel, drawn from
    // the record when the ratio is new (and then to be shown whole), and
    // kept up to date from then on; it is the one shown until another ratio
    // is asked for.
    const TiledPicture &pictureAt(double devicePixelRatio);
    const TiledPicture &shownPicture() const { return screen_ ? screen_->picture : recordPicture_; }
    double shownDevicePixelRatio() const { return screen_ ? screen_->rasteriser.devicePixelRatio() : 1.0; }
    // Whether the shown picture is the one pictureAt(devicePixelRatio) gives.
    bool showsPictureAt(double devicePixelRatio) const
    {
        return screen_ ? screen_->asked == devicePixelRatio : devicePixelRatio == 1.0;
    }
    // What changed in the shown picture since the last call, in logical
    // pixels (each changed device pixel's logical pixels).
    QRegion takeShownChanges();

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    struct ScreenPicture {
        explicit ScreenPicture(double ratio) : asked(ratio), rasteriser(picture, ratio) {}
        // The ratio asked for, which the rasteriser may have kept in bounds.
        double asked;
        TiledPicture picture;
        PictureRasteriser rasteriser;
    };

    QRgb default_ = qRgb(0xef, 0xef, 0xef);
    QRgb pen_ = qRgb(0, 0, 0);
    QPoint penPosition_{0, 0};
    bool drawn_ = false;
    DrawingRecord record_;
    TiledPicture recordPicture_{default_};
    PictureRasteriser recordRasteriser_{recordPicture_};
    std::unique_ptr<ScreenPicture> screen_;
};
