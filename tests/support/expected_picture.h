// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture a click should leave: the calls the plotter makes, replayed
// onto a plain image through the reference line, so the window's picture can
// be compared pixel for pixel.
#pragma once

#include "support/recording_canvas.h"
#include "support/reference_line.h"

#include "plot/unit1.h"

#include <QImage>

#include <string>

namespace testing_support {

inline QImage expectedPicture(QSize size, QRgb background, const std::string &count, const std::string &coordinates)
{
    RecordingArea area(size.width(), size.height());
    try {
        Unit1::Button1Click(area, count, coordinates);
    } catch (const std::exception &) {
        // What was drawn before the error stays.
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    const QRgb black = qRgb(0, 0, 0);
    std::int32_t penX = 0, penY = 0;
    for (const CanvasCall &call : area.canvas.calls) {
        switch (call.kind) {
        case CanvasCall::Kind::Rectangle:
            // Only the full clearing rectangle is ever issued.
            image.fill(background);
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, 0, black);
                image.setPixel(x, size.height() - 1, black);
            }
            for (int y = 0; y < size.height(); ++y) {
                image.setPixel(0, y, black);
                image.setPixel(size.width() - 1, y, black);
            }
            break;
        case CanvasCall::Kind::MoveTo:
            penX = call.x1;
            penY = call.y1;
            break;
        case CanvasCall::Kind::LineTo:
            for (const auto &[x, y] : referenceLinePixels(penX, penY, call.x1, call.y1, size.width(), size.height()))
                image.setPixel(x, y, black);
            penX = call.x1;
            penY = call.y1;
            break;
        }
    }
    return image;
}

} // namespace testing_support
