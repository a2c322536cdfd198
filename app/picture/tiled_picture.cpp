// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/tiled_picture.h"

#include <QPainter>

#include <utility>

namespace {

// Spare tiles kept at least: enough for a frame and a curve across a large
// screen; more while the picture has more, so that drawing it again on the
// largest area allocates and fills no tile either.
constexpr std::size_t minSpareTiles = 512;


} // namespace

QRect TiledPicture::Ink::bounds() const
{
    int l = tileSize, r = -1;
    for (int y = top; y <= bottom; ++y) {
        l = left[y] < l ? left[y] : l;
        r = right[y] > r ? right[y] : r;
    }
    return r < l ? QRect() : QRect(QPoint(l, top), QPoint(r, bottom));
}

void TiledPicture::Ink::keepInside(const QRect &area)
{
    // In the tile's own pixels, which its rows' bounds can hold.
    const QRect keep = area & QRect(0, 0, tileSize, tileSize);
    for (int y = 0; y < tileSize; ++y) {
        if (y < keep.top() || y > keep.bottom()) {
            left[y] = tileSize - 1;
            right[y] = -1;
        } else {
            left[y] = std::max<std::int8_t>(left[y], std::int8_t(keep.left()));
            right[y] = std::min<std::int8_t>(right[y], std::int8_t(keep.right()));
        }
    }
    top = std::max(top, keep.top());
    bottom = std::min(bottom, keep.bottom());
}

TiledPicture::TiledPicture(QRgb blank) : blank_(blank), spareColor_(blank) {}

QRgb TiledPicture::pixel(int x, int y) const
{
    const auto found = tiles_.find(keyOf(x / tileSize, y / tileSize));
    if (found == tiles_.end())
        return blank_;
    return found->second.pixels[(y % tileSize) * tileSize + x % tileSize];
}

QImage TiledPicture::image() const
{
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

std::size_t TiledPicture::pixelBytes() const
{
    return (tiles_.size() + spareTiles_.size()) * tileSize * tileSize * sizeof(QRgb);
}

void TiledPicture::paint(QPainter &painter, const QRect &area) const
{
    const QRect rect = area & QRect(QPoint(0, 0), size_);
    if (rect.isEmpty())
        return;
    const QColor blank(blank_);
    const int firstColumn = rect.left() / tileSize, lastColumn = rect.right() / tileSize;
    const int firstRow = rect.top() / tileSize, lastRow = rect.bottom() / tileSize;
    // Whichever are fewer: the tiles under the rectangle, or those with
    // pixels (under a huge exposed rectangle, the latter).
    const qint64 under = qint64(lastColumn - firstColumn + 1) * (lastRow - firstRow + 1);
    if (under > qint64(tiles_.size())) {
        painter.fillRect(rect, blank);
        for (const auto &[key, tile] : tiles_) {
            const QRect place = tileRect(key);
            if (const QRect part = place & rect; !part.isEmpty())
                painter.drawImage(part.topLeft(), tile.image, part.translated(-place.topLeft()));
        }
        return;
    }
    // Each pixel painted once: a tile's pixels where it has them, the
    // blank colour where it has none.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const TileKey key = keyOf(column, row);
            const QRect place = tileRect(key);
            const QRect part = place & rect;
            if (const auto found = tiles_.find(key); found != tiles_.end())
                painter.drawImage(part.topLeft(), found->second.image, part.translated(-place.topLeft()));
            else
                painter.fillRect(part, blank);
        }
    }
}

TiledPicture::Tile TiledPicture::makeTile(QRgb color)
{
    QImage image;
    if (!spareTiles_.empty() && spareColor_ == color) {
        image = std::move(spareTiles_.back());
        spareTiles_.pop_back();
    } else {
        image = QImage(tileSize, tileSize, QImage::Format_RGB32);
        if (!image.isNull())
            image.fill(color);
    }
    auto *pixels = image.isNull() ? nullptr : reinterpret_cast<QRgb *>(image.bits());
    return Tile{std::move(image), pixels, Ink{}};
}

TiledPicture::Tile *TiledPicture::tileForWriting(TileKey key)
{
    auto found = tiles_.find(key);
    if (found == tiles_.end()) {
        Tile tile = makeTile(blank_);
        if (!tile.pixels)
            return nullptr; // no memory: the pixel stays blank
        found = tiles_.emplace(key, std::move(tile)).first;
    }
    lastKey_ = key;
    lastTile_ = &found->second;
    return lastTile_;
}

void TiledPicture::release(Tile &tile)
{
    // Spares are all of one colour.
    if (spareColor_ != blank_) {
        spareTiles_.clear();
        spareColor_ = blank_;
    }
    if (spareTiles_.size() >= std::max(minSpareTiles, tiles_.size()))
        return;
    const Ink &ink = tile.ink;
    for (int y = ink.top; y <= ink.bottom; ++y) {
        if (ink.left[y] <= ink.right[y])
            std::fill(tile.pixels + y * tileSize + ink.left[y], tile.pixels + y * tileSize + ink.right[y] + 1, blank_);
    }
    spareTiles_.push_back(std::move(tile.image));
}

void TiledPicture::dropTile(TileKey key)
{
    const auto found = tiles_.find(key);
    if (found == tiles_.end())
        return;
    release(found->second);
    tiles_.erase(found);
    if (key == lastKey_)
        forgetLastTile();
}

void TiledPicture::resize(QSize size)
{
    if (size_ == size)
        return;
    size_ = size;
    // Tiles beyond the new edges go; those across them keep only what is
    // inside, so that growing again shows the blank colour there.
    std::vector<TileKey> outside;
    for (auto &[key, tile] : tiles_) {
        const QRect place = tileRect(key);
        if (place.left() >= size.width() || place.top() >= size.height()) {
            outside.push_back(key);
            continue;
        }
        const QRect inside(0, 0, size.width() - place.left(), size.height() - place.top());
        if (const QRect ink = tile.ink.bounds(); !inside.contains(ink)) {
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                QRgb *const row = tile.pixels + y * tileSize;
                if (y >= inside.height())
                    std::fill(row + ink.left(), row + ink.right() + 1, blank_);
                else if (ink.right() >= inside.width())
                    std::fill(row + std::max(ink.left(), inside.width()), row + ink.right() + 1, blank_);
            }
            tile.ink.keepInside(inside);
        }
    }
    for (const TileKey key : outside)
        dropTile(key);
}

void TiledPicture::clear(QRgb color)
{
    for (auto &entry : tiles_)
        release(entry.second);
    tiles_.clear();
    forgetLastTile();
    blank_ = color;
}

void TiledPicture::fillTile(TileKey key, const QRect &part, QRgb color)
{
    Tile *const tile = tileForWriting(key);
    if (!tile)
        return;
    const QRect local = part.translated(-tileRect(key).topLeft());
    for (int y = local.top(); y <= local.bottom(); ++y)
        std::fill_n(tile->pixels + y * tileSize + local.left(), local.width(), color);
    if (color != blank_)
        tile->ink.add(local);
    else if (local.contains(tile->ink.bounds()))
        tile->ink.clear();
}

void TiledPicture::fill(const QRect &area, QRgb color)
{
    const QRect picture(QPoint(0, 0), size_);
    const QRect part = area & picture;
    if (part.isEmpty())
        return;
    if (part == picture) {
        clear(color);
        return;
    }
    // A tile wholly covered in the blank colour needs no pixels; one partly
    // covered keeps its pixels and gets the colour where covered.
    const auto fillPart = [&](TileKey key) {
        const QRect inTile = tileRect(key) & part;
        if (inTile.isEmpty())
            return;
        if (color == blank_ && inTile == (tileRect(key) & picture))
            dropTile(key);
        else
            fillTile(key, inTile, color);
    };
    if (color == blank_) {
        // Only tiles with pixels can change.
        std::vector<TileKey> keys;
        for (const auto &entry : tiles_) {
            if (tileRect(entry.first).intersects(part))
                keys.push_back(entry.first);
        }
        for (const TileKey key : keys)
            fillPart(key);
        return;
    }
    for (int row = part.top() / tileSize; row <= part.bottom() / tileSize; ++row) {
        for (int column = part.left() / tileSize; column <= part.right() / tileSize; ++column)
            fillPart(keyOf(column, row));
    }
}
