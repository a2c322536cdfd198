// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// How a rendering of a vector document is compared with the picture: a
// renderer may place an edge half a pixel to either side, so each inked
// pixel needs an inked pixel of the other image within one pixel.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdlib>

namespace testing_support {

// Whether the pixel differs from the blank colour by more than `faint` in
// some channel.
inline bool inked(QRgb pixel, QRgb blank, int faint)
{
    return std::abs(qRed(pixel) - qRed(blank)) > faint || std::abs(qGreen(pixel) - qGreen(blank)) > faint ||
           std::abs(qBlue(pixel) - qBlue(blank)) > faint;
}

// Pixels of one image with no inked pixel of the other within one pixel.
// A renderer that smooths its edges leaves a fringe beside a line, and a
// fringe where a clip cuts a slanting line can lie a pixel further than the
// picture's cut pixels: up to `faint` from the blank colour counts as blank
// in both images.
inline int strays(const QImage &inked, const QImage &near, QRgb blank, int faint = 0)
{
    int count = 0;
    for (int y = 0; y < inked.height(); ++y) {
        for (int x = 0; x < inked.width(); ++x) {
            if (!testing_support::inked(inked.pixel(x, y), blank, faint))
                continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = near.valid(x + dx, y + dy) &&
                            testing_support::inked(near.pixel(x + dx, y + dy), blank, faint);
            count += !found;
        }
    }
    return count;
}

} // namespace testing_support
