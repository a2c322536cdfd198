// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "raster_canvas.h"

#include "raster_line.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Enough spare tiles for a frame and a curve across a large screen.
constexpr std::size_t maxSpareTiles = 512;

int clampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

RasterCanvas::RasterCanvas(double scale)
    // No screen has more than a few pixels per pixel; the bound keeps the
    // picture's pixel coordinates within int.
    : scale_(std::isfinite(scale) && scale > 0 ? std::min(scale, 64.0) : 1.0),
      penWidth_(std::max(1, int(std::lround(scale_))))
{
}

std::int64_t RasterCanvas::edge(std::int64_t x) const
{
    if (scale_ == 1.0)
        return x;
    return std::int64_t(std::floor(double(x) * scale_ + 0.5));
}

std::int64_t RasterCanvas::penPlace(std::int64_t x) const
{
    if (scale_ == 1.0)
        return x;
    // The pen's pixels are those whose centres lie within half its width of
    // the canvas pixel's centre.
    return std::int64_t(std::floor((double(x) + 0.5) * scale_ - penWidth_ / 2.0 + 0.5));
}

QRect RasterCanvas::pixelRect(const QRect &canvasRect) const
{
    const std::int64_t left = canvasRect.left() < 0 ? -penWidth_ : edge(canvasRect.left());
    const std::int64_t top = canvasRect.top() < 0 ? -penWidth_ : edge(canvasRect.top());
    const std::int64_t right = canvasRect.right() >= size_.width() ? std::int64_t{pixelSize_.width()} + penWidth_ - 1
                                                                    : edge(std::int64_t{canvasRect.right()} + 1) - 1;
    const std::int64_t bottom = canvasRect.bottom() >= size_.height()
                                    ? std::int64_t{pixelSize_.height()} + penWidth_ - 1
                                    : edge(std::int64_t{canvasRect.bottom()} + 1) - 1;
    return QRect(QPoint(clampToInt(left), clampToInt(top)), QPoint(clampToInt(right), clampToInt(bottom)));
}

void RasterCanvas::setDefaultColor(QRgb color)
{
    defaultColor_ = color;
    // Until something is drawn, the record begins with the new colour too.
    if (!drawn_)
        blankColor_ = recordBlank_ = color;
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
    QImage image(pixelSize_, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    {
        QPainter painter(&image);
        drawPixels(painter, image.rect());
    }
    image.setDevicePixelRatio(scale_);
    return image;
}

void RasterCanvas::drawOn(QPainter &painter, const QRegion &area) const
{
    if (scale_ == 1.0) {
        for (const QRect &rect : area)
            drawPixels(painter, rect);
        return;
    }
    // The painter's own pixels are the picture's: each canvas rectangle
    // covers the pixels it touches, and the few that a rounding puts beyond
    // the picture show the blank colour.
    painter.save();
    painter.scale(1 / scale_, 1 / scale_);
    const QRect picture(QPoint(0, 0), pixelSize_);
    for (const QRect &rect : area) {
        const QRect pixels = QRectF(rect.x() * scale_, rect.y() * scale_, rect.width() * scale_,
                                    rect.height() * scale_)
                                 .toAlignedRect();
        drawPixels(painter, pixels & picture);
        for (const QRect &beyond : QRegion(pixels) - picture)
            painter.fillRect(beyond, QColor(blankColor_));
    }
    painter.restore();
}

void RasterCanvas::drawPixels(QPainter &painter, const QRect &rect) const
{
    if (rect.isEmpty())
        return;
    const QColor blank(blankColor_);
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

void RasterCanvas::resize(QSize size)
{
    if (size_ == size)
        return;
    if (steps_.empty()) {
        recordSize_ = size;
    } else {
        // Resizes with nothing drawn between forget what lay outside the
        // smallest of them: two steps say it, the smallest and the last.
        const auto isResize = [this](std::size_t fromEnd) {
            return steps_.size() >= fromEnd && steps_[steps_.size() - fromEnd].kind == Step::Kind::Resize;
        };
        if (isResize(1) && isResize(2)) {
            Step &smallest = steps_[steps_.size() - 2];
            const Step &last = steps_.back();
            smallest.x = std::min(smallest.x, last.x);
            smallest.y = std::min(smallest.y, last.y);
            steps_.pop_back();
        }
        steps_.push_back({Step::Kind::Resize, 0, size.width(), size.height()});
    }
    size_ = size;
    pixelSize_ = QSize(clampToInt(edge(size.width())), clampToInt(edge(size.height())));
    size = pixelSize_;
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
    const QRect picture(QPoint(0, 0), pixelSize_);
    QRegion changed;
    if (allChanged_) {
        changed = QRect(QPoint(0, 0), size_);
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
        if (scale_ == 1.0) {
            changed.setRects(rects.data(), int(rects.size()));
        } else {
            // In canvas pixels, rounded out: neighbouring rows may now share
            // a row, which only a union allows.
            for (const QRect &run : rects)
                changed += QRectF(run.x() / scale_, run.y() / scale_, run.width() / scale_, run.height() / scale_)
                               .toAlignedRect() &
                           QRect(QPoint(0, 0), size_);
        }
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
    const QRect picture(QPoint(0, 0), pixelSize_);
    const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)) & picture;
    if (area.isEmpty())
        return;
    if (area == picture) {
        // All of it: no tile needs pixels any more, and what was drawn
        // before is gone.
        dropAllTiles();
        if (color != blankColor_) {
            blankColor_ = color;
            allChanged_ = true;
        }
        steps_.clear();
        boxes_.clear();
        ++clears_;
        recordSize_ = size_;
        recordBlank_ = blankColor_;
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
    const QRect bounds(QPoint(clampX(x1), clampY(y1)), QPoint(clampX(std::int64_t{x2} - 1), clampY(std::int64_t{y2} - 1)));
    drawRectangle(bounds, brushColor(), pen_);
}

void RasterCanvas::drawRectangle(const QRect &bounds, QRgb brush, QRgb pen)
{
    const QRect pixels = pixelRect(bounds);
    fill(pixels.left(), pixels.top(), pixels.right(), pixels.bottom(), brush);
    // Recorded after the fill, which starts the record over when it covers
    // the whole picture.
    steps_.push_back({Step::Kind::Rectangle, pen, std::int32_t(boxes_.size()), 0});
    boxes_.push_back({bounds, brush});
    const int reach = penWidth_ - 1;
    fill(pixels.left(), pixels.top(), pixels.right(), pixels.top() + reach, pen);
    fill(pixels.left(), pixels.bottom() - reach, pixels.right(), pixels.bottom(), pen);
    fill(pixels.left(), pixels.top(), pixels.left() + reach, pixels.bottom(), pen);
    fill(pixels.right() - reach, pixels.top(), pixels.right(), pixels.bottom(), pen);
}

inline void RasterCanvas::drawLine(std::int32_t toX, std::int32_t toY, QRgb pen)
{
    if (scale_ == 1.0) {
        raster::forEachLinePixel(penX_, penY_, toX, toY, pixelSize_.width(), pixelSize_.height(),
                                 [this, pen](std::int32_t x, std::int32_t y) { plot(x, y, pen); });
    } else {
        drawScaledLine(toX, toY, pen);
    }
    penX_ = toX;
    penY_ = toY;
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
    drawLine(x, y, pen_);
}

void RasterCanvas::drawScaledLine(std::int32_t toX, std::int32_t toY, QRgb pen)
{
    const int width = pixelSize_.width(), height = pixelSize_.height();
    // The same line between the pens' places, each of its pixels widened
    // to the pen across the line's direction: across the canvas line's,
    // so that where the canvas line has one pixel per column (or row),
    // this one has a pen's width, even where rounding tips a near-diagonal
    // piece the other way. Along it, the walk starts at the side of the
    // first pen it leaves from, so that it covers that pen and stops
    // short of the last one whichever way it goes. The walk reaches a
    // pen's width beyond the top and left edges, whence a widened pixel
    // still shows.
    std::int64_t fromX = penPlace(penX_), fromY = penPlace(penY_);
    std::int64_t endX = penPlace(toX), endY = penPlace(toY);
    const bool xMajor = std::abs(std::int64_t{toX} - penX_) >= std::abs(std::int64_t{toY} - penY_);
    const int reach = penWidth_ - 1;
    if (xMajor && endX < fromX) {
        fromX += reach;
        endX += reach;
    } else if (!xMajor && endY < fromY) {
        fromY += reach;
        endY += reach;
    }
    raster::forEachLinePixel(fromX + reach, fromY + reach, endX + reach, endY + reach, width + reach,
                             height + reach, [&](std::int32_t shiftedX, std::int32_t shiftedY) {
                                 const int x = shiftedX - reach, y = shiftedY - reach;
                                 for (int k = 0; k <= reach; ++k) {
                                     const int px = xMajor ? x : x + k, py = xMajor ? y + k : y;
                                     if (px >= 0 && py >= 0 && px < width && py < height)
                                         plot(px, py, pen);
                                 }
                             });
}

void RasterCanvas::dropAllTiles()
{
    std::vector<TileKey> keys;
    keys.reserve(tiles_.size());
    for (const auto &entry : tiles_)
        keys.push_back(entry.first);
    for (const TileKey key : keys)
        dropTile(key);
}

void RasterCanvas::follow(const RasterCanvas &record)
{
    if (followedClears_ != record.clears_) {
        // The record began again: so does this picture, from the record's
        // start. At the first time, all of it is new.
        dropAllTiles();
        if (followedClears_ == noClears || blankColor_ != record.recordBlank_)
            allChanged_ = true;
        blankColor_ = record.recordBlank_;
        resize(record.recordSize_);
        followedClears_ = record.clears_;
        followedSteps_ = 0;
    }
    // The record keeps a run of resizes merged (see resize()), which may
    // change one drawn here already: draw the run again from its start.
    while (followedSteps_ > 0 && record.steps_[followedSteps_ - 1].kind == Step::Kind::Resize)
        --followedSteps_;
    for (; followedSteps_ < record.steps_.size(); ++followedSteps_) {
        const Step &step = record.steps_[followedSteps_];
        switch (step.kind) {
        case Step::Kind::Rectangle: {
            const Box &box = record.boxes_[std::size_t(step.x)];
            drawRectangle(box.rect, box.brush, step.pen);
            break;
        }
        case Step::Kind::MoveTo:
            penX_ = step.x;
            penY_ = step.y;
            break;
        case Step::Kind::LineTo:
            drawLine(step.x, step.y, step.pen);
            break;
        case Step::Kind::Resize:
            resize(QSize(step.x, step.y));
            break;
        }
    }
    resize(record.size_);
    defaultColor_ = record.defaultColor_;
    drawn_ = record.drawn_;
    // Before anything is drawn the blank colour follows the default one.
    if (!drawn_ && blankColor_ != record.blankColor_) {
        blankColor_ = record.blankColor_;
        allChanged_ = true;
    }
}
