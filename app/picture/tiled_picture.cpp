// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/tiled_picture.h"

#include <QPainter>

namespace {

// A tile's pixels as an image, without a copy.
QImage tileImage(const QRgb *pixels)
{
    return QImage(reinterpret_cast<const uchar *>(pixels), TiledPicture::tileSize, TiledPicture::tileSize,
                  TiledPicture::tileSize * int(sizeof(QRgb)), QImage::Format_RGB32);
}

} // namespace

QImage TiledPicture::image() const
{
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

void TiledPicture::paint(QPainter &painter, const QRect &area) const
{
    const QRect rect = area & QRect(QPoint(0, 0), size());
    if (rect.isEmpty())
        return;
    const QColor blank(blankColor());
    const int firstColumn = rect.left() / tileSize, lastColumn = rect.right() / tileSize;
    const int firstRow = rect.top() / tileSize, lastRow = rect.bottom() / tileSize;
    // Whichever are fewer: the tiles under the rectangle, or those with
    // pixels (under a huge exposed rectangle, the latter).
    const qint64 under = qint64(lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
    if (under > qint64(core_.tileCount())) {
        painter.fillRect(rect, blank);
        core_.forEachTile([&](int column, int row, const QRgb *pixels) {
            const QRect place(column * tileSize, row * tileSize, tileSize, tileSize);
            if (const QRect part = place & rect; !part.isEmpty())
                painter.drawImage(part.topLeft(), tileImage(pixels), part.translated(-place.topLeft()));
        });
        return;
    }
    // Each pixel painted once: a tile's pixels where it has them, the
    // blank colour where it has none.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect place(column * tileSize, row * tileSize, tileSize, tileSize);
            const QRect part = place & rect;
            if (const QRgb *pixels = core_.tilePixels(column, row))
                painter.drawImage(part.topLeft(), tileImage(pixels), part.translated(-place.topLeft()));
            else
                painter.fillRect(part, blank);
        }
    }
}
