// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a repaint after a change may cover: every changed pixel, and in each
// band of a tile's rows nothing beyond the box around that band's changed
// pixels.
#pragma once

#include "picture/tiled_picture.h"

#include <QImage>
#include <QRegion>
#include <QString>

namespace testing_support {

// The pixels that differ between two pictures of one size.
inline QRegion differingPixels(const QImage &before, const QImage &after)
{
    QRegion differing;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                differing += QRect(x, y, 1, 1);
    return differing;
}

// Empty when `repainted` is as above for `changed`, else what is wrong.
inline QString boxesAroundChanges(const QRegion &repainted, const QRegion &changed)
{
    if (!changed.subtracted(repainted).isEmpty())
        return QStringLiteral("a changed pixel is not repainted");
    constexpr int width = TiledPicture::tileSize, height = TiledPicture::changeBoxRows;
    const QRect all = repainted.boundingRect().united(changed.boundingRect());
    for (int top = 0; top <= all.bottom(); top += height) {
        for (int left = 0; left <= all.right(); left += width) {
            const QRect cell(left, top, width, height);
            if (!repainted.intersected(cell).subtracted((changed & cell).boundingRect()).isEmpty())
                return QStringLiteral("more than the box of the changed pixels at %1,%2").arg(left).arg(top);
        }
    }
    return {};
}

} // namespace testing_support
