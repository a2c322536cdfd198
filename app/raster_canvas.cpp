// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "raster_canvas.h"

#include "raster_line.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Enough spare tiles for a frame and a curve across a large screen.
constexpr std::size_t maxSpareTiles = 512;

} // namespace

void RasterCanvas::setDefaultColor(QRgb color)
{
    defaultColor_ = color;
    if (!drawn_)
        blankColor_ = color;
}

QRgb RasterCanvas::brushColor() const
{
    const Unit1::TColor color = Brush.Color;
    if (color == Unit1::clDefault)
        return defaultColor_;
    // Plain colours are stored as 0x00BBGGRR.
    return qRgb(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

QRgb RasterCanvas::pixel(int x, int y) const
{
    const auto found = tiles_.find(keyOf(x / tileSize, y / tileSize));
    if (found == tiles_.end())
        return blankColor_;
    return found->second.image.pixel(x % tileSize, y % tileSize);
}

QImage RasterCanvas::snapshot() const
{
    QImage image(size_, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    drawOn(painter, QRegion(image.rect()));
    return image;
}

void RasterCanvas::drawOn(QPainter &painter, const QRegion &area) const
{
    const QColor blank(blankColor_);
    for (const QRect &rect : area) {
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
            continue;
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
}

void RasterCanvas::resize(QSize size)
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
                    std::fill(row + ink.left(), row + ink.right() + 1, blankColor_);
                else if (ink.right() >= inside.width())
                    std::fill(row + std::max(ink.left(), inside.width()), row + ink.right() + 1, blankColor_);
            }
            tile.ink.keepInside(inside);
        }
    }
    for (const TileKey key : outside)
        dropTile(key);
    for (auto it = changedTiles_.begin(); it != changedTiles_.end();) {
        const QRect place = tileRect(*it);
        it = place.left() >= size.width() || place.top() >= size.height() ? changedTiles_.erase(it) : std::next(it);
    }
}

QRegion RasterCanvas::takeChangedRegion()
{
    const QRect picture(QPoint(0, 0), size_);
    QRegion changed;
    if (allChanged_) {
        changed = picture;
    } else if (!changedTiles_.empty()) {
        std::vector<TileKey> keys(changedTiles_.begin(), changedTiles_.end());
        // Row by row, left to right: the banded order QRegion takes rectangles in,
        // with the neighbours in a row joined.
        std::sort(keys.begin(), keys.end());
        std::vector<QRect> rects;
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t j = i + 1;
            while (j < keys.size() && rowOf(keys[j]) == rowOf(keys[i]) &&
                   columnOf(keys[j]) == columnOf(keys[j - 1]) + 1)
                ++j;
            const QRect run = tileRect(keys[i]).united(tileRect(keys[j - 1])) & picture;
            if (!run.isEmpty())
                rects.push_back(run);
            i = j;
        }
        changed.setRects(rects.data(), int(rects.size()));
    }
    changedTiles_.clear();
    lastMarked_ = noTile;
    allChanged_ = false;
    return changed;
}

RasterCanvas::Tile *RasterCanvas::tileAt(int column, int row)
{
    const TileKey key = keyOf(column, row);
    if (key == lastKey_)
        return lastTile_;
    auto found = tiles_.find(key);
    if (found == tiles_.end()) {
        QImage image;
        if (!spareTiles_.empty() && spareColor_ == blankColor_) {
            image = std::move(spareTiles_.back());
            spareTiles_.pop_back();
        } else {
            image = QImage(tileSize, tileSize, QImage::Format_RGB32);
            if (image.isNull())
                return nullptr; // no memory: the pixel stays blank
            image.fill(blankColor_);
        }
        auto *pixels = reinterpret_cast<QRgb *>(image.bits());
        found = tiles_.emplace(key, Tile{std::move(image), pixels, Ink{}}).first;
    }
    lastKey_ = key;
    lastTile_ = &found->second;
    return lastTile_;
}

void RasterCanvas::dropTile(TileKey key)
{
    const auto found = tiles_.find(key);
    if (found == tiles_.end())
        return;
    Tile &tile = found->second;
    // Spares are all of one colour: the blank colour they were cleared to.
    if (spareColor_ != blankColor_) {
        spareTiles_.clear();
        spareColor_ = blankColor_;
    }
    if (spareTiles_.size() < maxSpareTiles) {
        const Ink &ink = tile.ink;
        for (int y = ink.top; y <= ink.bottom; ++y) {
            if (ink.left[y] <= ink.right[y])
                std::fill(tile.pixels + y * tileSize + ink.left[y], tile.pixels + y * tileSize + ink.right[y] + 1,
                          blankColor_);
        }
        spareTiles_.push_back(std::move(tile.image));
    }
    tiles_.erase(found);
    changedTiles_.insert(key);
    if (key == lastKey_) {
        lastKey_ = noTile;
        lastTile_ = nullptr;
    }
}

void RasterCanvas::fillTile(TileKey key, const QRect &part, QRgb color)
{
    Tile *const tile = tileAt(columnOf(key), rowOf(key));
    if (!tile)
        return;
    QRgb *const pixels = tile->pixels;
    const QRect local = part.translated(-tileRect(key).topLeft());
    for (int y = local.top(); y <= local.bottom(); ++y)
        std::fill_n(pixels + y * tileSize + local.left(), local.width(), color);
    if (color != blankColor_)
        tile->ink.add(local);
    else if (local.contains(tile->ink.bounds()))
        tile->ink.clear();
    changedTiles_.insert(key);
}

// Fills the inclusive bounds, clipped to the picture.
void RasterCanvas::fill(int left, int top, int right, int bottom, QRgb color)
{
    const QRect picture(QPoint(0, 0), size_);
    const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)) & picture;
    if (area.isEmpty())
        return;
    if (area == picture) {
        // All of it: no tile needs pixels any more, and what was drawn
        // before is gone.
        steps_.clear();
        boxes_.clear();
        std::vector<TileKey> keys;
        keys.reserve(tiles_.size());
        for (const auto &entry : tiles_)
            keys.push_back(entry.first);
        for (const TileKey key : keys)
            dropTile(key);
        if (color != blankColor_) {
            blankColor_ = color;
            allChanged_ = true;
        }
        return;
    }
    // A tile wholly covered in the blank colour needs no pixels; one partly
    // covered keeps its pixels and gets the colour where covered.
    const auto fillPart = [&](TileKey key) {
        const QRect part = tileRect(key) & area;
        if (part.isEmpty())
            return;
        if (color == blankColor_ && part == (tileRect(key) & picture))
            dropTile(key);
        else
            fillTile(key, part, color);
    };
    if (color == blankColor_) {
        // Only tiles with pixels can change.
        std::vector<TileKey> keys;
        for (const auto &entry : tiles_) {
            if (tileRect(entry.first).intersects(area))
                keys.push_back(entry.first);
        }
        for (const TileKey key : keys)
            fillPart(key);
        return;
    }
    for (int row = area.top() / tileSize; row <= area.bottom() / tileSize; ++row) {
        for (int column = area.left() / tileSize; column <= area.right() / tileSize; ++column)
            fillPart(keyOf(column, row));
    }
}

void RasterCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    drawn_ = true;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    // The far bounds are exclusive. Clamped to just beyond the picture, the
    // edges stay outside when they are, and int arithmetic cannot overflow.
    const auto clampX = [this](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, -1, size_.width())); };
    const auto clampY = [this](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, -1, size_.height())); };
    const int left = clampX(x1);
    const int top = clampY(y1);
    const int right = clampX(std::int64_t{x2} - 1);
    const int bottom = clampY(std::int64_t{y2} - 1);

    fill(left, top, right, bottom, brushColor());
    steps_.push_back({Step::Kind::Rectangle, pen_, std::int32_t(boxes_.size()), 0});
    boxes_.push_back({QRect(QPoint(left, top), QPoint(right, bottom)), brushColor()});
    fill(left, top, right, top, pen_);
    fill(left, bottom, right, bottom, pen_);
    fill(left, top, left, bottom, pen_);
    fill(right, top, right, bottom, pen_);
}

void RasterCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    steps_.push_back({Step::Kind::MoveTo, 0, x, y});
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    drawn_ = true;
    steps_.push_back({Step::Kind::LineTo, pen_, x, y});
    raster::forEachLinePixel(penX_, penY_, x, y, size_.width(), size_.height(), [this](std::int32_t px, std::int32_t py) {
        // Inside the picture both are at least 0: unsigned arithmetic makes
        // the tile and the place in it a shift and a mask.
        const auto ux = static_cast<std::uint32_t>(px), uy = static_cast<std::uint32_t>(py);
        Tile *const tile = tileOfPixel(ux, uy);
        if (!tile)
            return;
        const int localX = int(ux % tileSize), localY = int(uy % tileSize);
        tile->pixels[localY * tileSize + localX] = pen_;
        tile->ink.add(localX, localY);
        if (lastKey_ != lastMarked_) {
            changedTiles_.insert(lastKey_);
            lastMarked_ = lastKey_;
        }
    });
    penX_ = x;
    penY_ = y;
}
