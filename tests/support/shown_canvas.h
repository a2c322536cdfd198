// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The program's canvas with a screen's picture beside it, as the drawing
// area has them: the pictures drawn from its record at any ratio, and what
// the screen would be told to repaint.
#pragma once

#include "picture/plot_canvas.h"
#include "picture/plot_colours.h"
#include "picture/record_picture.h"
#include "picture/screen_picture.h"

#include <QRegion>

#include <utility>

namespace testing_support {

class ShownCanvas : public PlotCanvas {
public:
    explicit ShownCanvas(double ratio = 1.0) : screen_(ratio) {}

    // Drawn on its own from the record.
    TiledPicture pictureOfRecord() const { return pictureOf(record()); }
    // The screen's picture at that ratio, brought up to the record.
    const TiledPicture &pictureAt(double ratio)
    {
        if (ratio != screen_.devicePixelRatio()) {
            screen_.setDevicePixelRatio(ratio);
            changes_ = QRegion();
        }
        changes_ += screen_.update(record());
        return screen_.picture();
    }
    // What the screen is told to repaint since the last call, in logical pixels.
    QRegion takeShownChanges()
    {
        pictureAt(screen_.devicePixelRatio());
        return std::exchange(changes_, QRegion());
    }
    void setPenColor(QRgb color) { Pen.Color = plotColourOf(color); }

private:
    ScreenPicture screen_;
    QRegion changes_;
};

} // namespace testing_support
