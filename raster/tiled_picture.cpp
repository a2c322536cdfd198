// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "raster/tiled_picture.h"

#include <new>

namespace raster {

namespace {

// Spare tiles kept at least: enough for a frame and a curve across a large
// screen; more while the picture has more, so that drawing it again on the
// largest area allocates and fills no tile either.
constexpr std::size_t minSpareTiles = 512;

constexpr std::size_t tilePixelCount = std::size_t(TiledPicture::tileSize) * TiledPicture::tileSize;

} // namespace

// Rows without ink hold left 63 and right -1, so they never widen the result: ink at 10 to 12 on
// row 3 and at 20 on row 5 gives columns 10 to 20, rows 3 to 5. With no ink at all r stays -1 and
// a default Rect comes back.
Rect TiledPicture::Ink::bounds() const
{
    int l = tileSize, r = -1;
    for (int y = top; y <= bottom; ++y) {
        l = left[y] < l ? left[y] : l;
        r = right[y] > r ? right[y] : r;
    }
    return r < l ? Rect() : Rect(Point{l, top}, Point{r, bottom});
}

void TiledPicture::Ink::keepInside(const Rect &area)
{
    // In the tile's own pixels, which its rows' bounds can hold.
    const Rect keep = area & Rect(0, 0, tileSize, tileSize);
    for (int y = 0; y < tileSize; ++y) {
        if (y < keep.top() || y > keep.bottom()) {
            left[y] = tileSize - 1;
            right[y] = -1;
        } else {
            // A row whose ink lay wholly beyond the area ends with left past right: ink 20 to 30
            // kept to columns 0 to 9 becomes left 20, right 9. Such a row counts as empty, which
            // is why release compares the two.
            left[y] = std::max<std::int8_t>(left[y], std::int8_t(keep.left()));
            right[y] = std::min<std::int8_t>(right[y], std::int8_t(keep.right()));
        }
    }
    top = std::max(top, keep.top());
    bottom = std::min(bottom, keep.bottom());
}

TiledPicture::TiledPicture(Rgb blank) : blank_(blank), spareColor_(blank) {}

// Neither coordinate may be negative, as / and % round towards zero. Pixel (130, 70) is in tile
// column 2, row 1, at index 6 * 64 + 2 = 386.
Rgb TiledPicture::pixel(int x, int y) const
{
    const auto found = tiles_.find(keyOf(x / tileSize, y / tileSize));
    if (found == tiles_.end())
        return blank_;
    return found->second.pixels[std::size_t((y % tileSize) * tileSize + x % tileSize)];
}

std::size_t TiledPicture::pixelBytes() const
{
    return (tiles_.size() + spareTiles_.size()) * tilePixelCount * sizeof(Rgb);
}

// The pointer holds only until the tile is dropped or the picture cleared; the pixels may then be
// refilled and serve another tile.
const Rgb *TiledPicture::tilePixels(int column, int row) const
{
    const auto found = tiles_.find(keyOf(column, row));
    return found == tiles_.end() ? nullptr : found->second.pixels.get();
}

// Goes tile by tile, so that each tile is looked up once rather than for every pixel. `to`
// receives the area's top left pixel.
void TiledPicture::copyPixels(const Rect &area, Rgb *to, std::size_t stride) const
{
    if (area.isEmpty())
        return;
    for (int row = area.top() / tileSize; row <= area.bottom() / tileSize; ++row) {
        for (int column = area.left() / tileSize; column <= area.right() / tileSize; ++column) {
            const Rect place = tileRect(keyOf(column, row));
            const Rect part = place & area;
            const Rgb *const pixels = tilePixels(column, row);
            for (int y = part.top(); y <= part.bottom(); ++y) {
                Rgb *const out = to + std::size_t(y - area.top()) * stride + std::size_t(part.left() - area.left());
                if (pixels)
                    std::copy_n(pixels + (y - place.top()) * tileSize + (part.left() - place.left()), part.width(), out);
                else
                    std::fill_n(out, part.width(), blank_);
            }
        }
    }
}

TiledPicture::Pixels TiledPicture::makeTile(Rgb color)
{
    // Spares of another colour are passed over here; they stay until release next takes a tile
    // back over the new blank colour.
    if (!spareTiles_.empty() && spareColor_ == color) {
        Pixels pixels = std::move(spareTiles_.back());
        spareTiles_.pop_back();
        return pixels;
    }
    Pixels pixels(new (std::nothrow) Rgb[tilePixelCount]);
    if (pixels)
        std::fill_n(pixels.get(), tilePixelCount, color);
    return pixels;
}

// Keeps a pointer into the map for plot's next pixel. Insertions into an unordered_map leave its
// elements in place, so only erasing a tile makes the pointer stale.
TiledPicture::Tile *TiledPicture::tileForWriting(TileKey key)
{
    auto found = tiles_.find(key);
    if (found == tiles_.end()) {
        Pixels pixels = makeTile(blank_);
        if (!pixels)
            return nullptr; // no memory: the pixel stays blank
        found = tiles_.emplace(key, Tile{std::move(pixels), Ink{}}).first;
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
    // The tile given back still counts in tiles_, and clear empties the map only after releasing
    // them all, so the limit holds still meanwhile: 2000 tiles can all become spares. Pixels
    // refused here are freed when the caller erases the entry.
    if (spareTiles_.size() >= std::max(minSpareTiles, tiles_.size()))
        return;
    const Ink &ink = tile.ink;
    Rgb *const pixels = tile.pixels.get();
    for (int y = ink.top; y <= ink.bottom; ++y) {
        // Rows between top and bottom may have no ink, and std::fill must not be given a start
        // past its end.
        if (ink.left[y] <= ink.right[y])
            std::fill(pixels + y * tileSize + ink.left[y], pixels + y * tileSize + ink.right[y] + 1, blank_);
    }
    spareTiles_.push_back(std::move(tile.pixels));
}

void TiledPicture::dropTile(TileKey key)
{
    const auto found = tiles_.find(key);
    if (found == tiles_.end())
        return;
    release(found->second);
    tiles_.erase(found);
    // plot uses lastTile_ without asking the map, so a dropped tile must not stay remembered.
    if (key == lastKey_)
        forgetLastTile();
}

void TiledPicture::resize(Size size)
{
    if (size_ == size)
        return;
    size_ = size;
    // Tiles beyond the new edges go; those across them keep only what is
    // inside, so that growing again shows the blank colour there.
    std::vector<TileKey> outside;
    for (auto &[key, tile] : tiles_) {
        const Rect place = tileRect(key);
        if (place.left() >= size.width || place.top() >= size.height) {
            // Dropping the tile here would erase from the map while the loop walks it.
            outside.push_back(key);
            continue;
        }
        // The picture's extent seen from the tile's own corner, often larger than the tile. At a
        // width of 100 the tile at 64 keeps 36 columns, and its ink from column 36 on is blanked.
        const Rect inside(0, 0, size.width - place.left(), size.height - place.top());
        if (const Rect ink = tile.ink.bounds(); !inside.contains(ink)) {
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                Rgb *const row = tile.pixels.get() + y * tileSize;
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

void TiledPicture::clear(Rgb color)
{
    // Must come before blank_ changes: release refills the ink with blank_, and the rest of the
    // tile already has the old colour.
    for (auto &entry : tiles_)
        release(entry.second);
    tiles_.clear();
    forgetLastTile();
    blank_ = color;
}

void TiledPicture::fillTile(TileKey key, const Rect &part, Rgb color)
{
    Tile *const tile = tileForWriting(key);
    if (!tile)
        return;
    const Rect local = part.translated(Point{-tileRect(key).left(), -tileRect(key).top()});
    for (int y = local.top(); y <= local.bottom(); ++y)
        std::fill_n(tile->pixels.get() + y * tileSize + local.left(), local.width(), color);
    // Ink may cover more than what differs from blank, never less. So blank paint over part of it
    // leaves the bounds as they are, and only covering all of it empties them.
    if (color != blank_)
        tile->ink.add(local);
    else if (local.contains(tile->ink.bounds()))
        tile->ink.clear();
}

void TiledPicture::fill(const Rect &area, Rgb color)
{
    const Rect picture(Point{0, 0}, size_);
    const Rect part = area & picture;
    if (part.isEmpty())
        return;
    if (part == picture) {
        clear(color);
        return;
    }
    // A tile wholly covered in the blank colour needs no pixels; one partly
    // covered keeps its pixels and gets the colour where covered.
    const auto fillPart = [&](TileKey key) {
        const Rect inTile = tileRect(key) & part;
        if (inTile.isEmpty())
            return;
        // Only the tile's part inside the picture has to be covered: in a picture 100 wide,
        // columns 64 to 99 are enough for the second tile to go.
        if (color == blank_ && inTile == (tileRect(key) & picture))
            dropTile(key);
        else
            fillTile(key, inTile, color);
    };
    if (color == blank_) {
        // Only tiles with pixels can change.
        std::vector<TileKey> keys;
        // The keys are gathered first because fillPart may erase tiles from the map.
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

} // namespace raster
