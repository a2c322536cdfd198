// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A picture of device pixels kept as square tiles over one blank colour.
//
// Only the tiles that hold another colour keep pixels, so a picture far
// larger than any screen costs memory and time for what is drawn on it (the
// frame, the curve), not for its area. Each tile knows, row by row, where its
// ink lies (everything outside is blank), so that a tile given back is
// cleaned by refilling only those pixels and kept for the next drawing.
#pragma once

#include "raster/geometry.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace raster {

class TiledPicture {
public:
    static constexpr int tileSize = 64;

    explicit TiledPicture(Rgb blank);

    Size size() const { return size_; }
    Rgb blankColor() const { return blank_; }
    Rgb pixel(int x, int y) const;
    // The bytes the tiles' pixels take, spare ones included.
    std::size_t pixelBytes() const;
    // The pixels of the tile at that column and row, tileSize rows of
    // tileSize; none where it shows the blank colour alone.
    const Rgb *tilePixels(int column, int row) const;
    std::size_t tileCount() const { return tiles_.size(); }
    // Calls visit(column, row, pixels) for every tile that has pixels.
    template <typename Visit>
    void forEachTile(Visit &&visit) const
    {
        for (const auto &[key, tile] : tiles_)
            visit(columnOf(key), rowOf(key), static_cast<const Rgb *>(tile.pixels.get()));
    }
    // The pixels of `area`, which lies inside the picture, row by row into
    // `to`, rows `stride` pixels apart.
    void copyPixels(const Rect &area, Rgb *to, std::size_t stride) const;

    // A new size, keeping what lies inside it where it is; new parts show
    // the blank colour.
    void resize(Size size);
    // All of the picture in one colour, which becomes the blank one.
    void clear(Rgb color);
    // The part of `area` inside the picture in one colour.
    void fill(const Rect &area, Rgb color);
    // One pixel, which the caller has made sure lies inside.
    void plot(int x, int y, Rgb color)
    {
        // Inside the picture both are at least 0: unsigned arithmetic makes
        // the tile and the place in it a shift and a mask.
        const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
        const TileKey key = keyOf(int(ux / tileSize), int(uy / tileSize));
        Tile *const tile = key == lastKey_ ? lastTile_ : tileForWriting(key);
        if (!tile)
            return;
        const int localX = int(ux % tileSize), localY = int(uy % tileSize);
        tile->pixels[localY * tileSize + localX] = color;
        tile->ink.add(localX, localY);
    }

private:
    using TileKey = std::uint64_t;
    static constexpr TileKey noTile = ~TileKey{0};
    static TileKey keyOf(int column, int row)
    {
        return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(column);
    }
    static int columnOf(TileKey key) { return int(key & 0xffffffffu); }
    static int rowOf(TileKey key) { return int(key >> 32); }
    static Rect tileRect(TileKey key) { return {columnOf(key) * tileSize, rowOf(key) * tileSize, tileSize, tileSize}; }

    // Where a tile's pixels differ from the blank colour, row by row: on
    // each row every such pixel lies in [left, right], and no row outside
    // [top, bottom] has any. A thin curve across a tile inks a few pixels
    // of each row, so cleaning by rows refills little more than the ink.
    struct Ink {
        std::int8_t left[tileSize], right[tileSize];
        int top = tileSize, bottom = -1;

        Ink() { clear(); }
        void clear()
        {
            std::fill(std::begin(left), std::end(left), std::int8_t{tileSize - 1});
            std::fill(std::begin(right), std::end(right), std::int8_t{-1});
            top = tileSize;
            bottom = -1;
        }
        void add(int x, int y)
        {
            left[y] = x < left[y] ? std::int8_t(x) : left[y];
            right[y] = x > right[y] ? std::int8_t(x) : right[y];
            top = y < top ? y : top;
            bottom = y > bottom ? y : bottom;
        }
        void add(const Rect &r)
        {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                add(r.left(), y);
                add(r.right(), y);
            }
        }
        Rect bounds() const;
        // Forgets what lies outside `area` (in the tile's pixels, reaching
        // beyond it or not), which the caller made blank.
        void keepInside(const Rect &area);
    };
    using Pixels = std::unique_ptr<Rgb[]>;
    struct Tile {
        Pixels pixels;
        Ink ink;
    };

    // The tile, made blank if it had no pixels; null without memory for it.
    Tile *tileForWriting(TileKey key);
    Pixels makeTile(Rgb color);
    // Gives the tile's pixels back to the spares, cleaned to the blank
    // colour, or to the allocator.
    void release(Tile &tile);
    void dropTile(TileKey key);
    void fillTile(TileKey key, const Rect &part, Rgb color);
    void forgetLastTile()
    {
        lastKey_ = noTile;
        lastTile_ = nullptr;
    }

    Size size_{0, 0};
    Rgb blank_;
    std::unordered_map<TileKey, Tile> tiles_;
    // Pixels of given-back tiles, all of spareColor_, kept for the next ones
    // so that a click neither allocates nor fills whole tiles.
    std::vector<Pixels> spareTiles_;
    Rgb spareColor_;
    // The tile the last pixel went to: a line's pixels mostly share one.
    TileKey lastKey_ = noTile;
    Tile *lastTile_ = nullptr;
};

} // namespace raster
