// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plotter's canvas on a picture of its own: brush-filled, pen-framed
// rectangles and one-pixel black lines that leave out their end pixel,
// clipped to the picture.
//
// The picture is a grid of square tiles over one blank colour, and only the
// tiles that hold something else keep pixels. So a picture far larger than
// any screen costs memory and time for what is drawn on it (the frame, the
// curve), not for its area, and it never needs two copies of itself. Each
// tile knows the bounds of its ink (everything outside is blank), so that
// clearing it refills only those, and a cleared tile is kept blank for the
// next drawing. The tiles that changed since they were last taken are what
// needs repainting.
//
// A picture may be kept at a finer resolution than the canvas's coordinates
// (a screen's device pixel ratio): the calls keep their coordinates and are
// drawn with that many pixels per canvas pixel, lines as thick as one canvas
// pixel, so that the picture need not be scaled up to be shown.
#pragma once

#include "plot/canvas.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;

class RasterCanvas : public Unit1::TCanvas {
public:
    static constexpr int tileSize = 64;

    // A picture of `scale` pixels per canvas pixel each way; its lines are
    // scale pixels thick, rounded.
    explicit RasterCanvas(double scale = 1.0);

    // In canvas pixels.
    QSize size() const { return size_; }
    double scale() const { return scale_; }
    int penWidth() const { return penWidth_; }
    // In the picture's own pixels.
    QSize pixelSize() const { return pixelSize_; }
    // The picture as one image of its own pixels, with the device pixel
    // ratio of its scale (small pictures only: it is the whole area).
    QImage snapshot() const;
    // In the picture's own pixels.
    QRgb pixel(int x, int y) const;
    // Whether anything was drawn yet; until then the picture is the default
    // colour, whatever that is at the time.
    bool hasPixels() const { return drawn_; }
    // The bytes the tiles' pixels take.
    std::size_t pixelBytes() const
    {
        return (tiles_.size() + spareTiles_.size()) * tileSize * tileSize * sizeof(QRgb);
    }

    // Paints the part of the picture in `area` (canvas pixels) onto the same
    // area of the painter, whose own pixels are the picture's (a widget's
    // painter on a screen of the picture's scale).
    void drawOn(QPainter &painter, const QRegion &area) const;
    // Gives the picture a new size in canvas pixels, keeping what it shows
    // where it is; new parts show the blank colour.
    void resize(QSize size);

    // Brings this picture up to date with `record`: draws what it drew since
    // this one last followed it, at this one's scale, or everything it shows
    // when this one follows it for the first time.
    void follow(const RasterCanvas &record);

    // The colour clDefault stands for.
    void setDefaultColor(QRgb color);
    // The colour of lines and rectangle frames; black unless changed.
    void setPenColor(QRgb color) { pen_ = color; }

    // The part of the picture that changed since the last call, in canvas pixels.
    QRegion takeChangedRegion();

    // The drawing since the picture was last cleared as a whole, call by
    // call, for writing it as vector paths and drawing it again: the blank
    // colour, then each rectangle, each move or line, and each resize (which
    // forgets what lay outside) in the order drawn.
    // Kept small: a click records some 5,400 of them.
    struct Step {
        enum class Kind : std::uint8_t { Rectangle, MoveTo, LineTo, Resize } kind;
        QRgb pen;        // a LineTo's line, a Rectangle's frame
        std::int32_t x;  // a MoveTo's or LineTo's point; a Rectangle's index in boxes(); a Resize's size
        std::int32_t y;
    };
    struct Box {
        QRect rect;  // within one pixel beyond the picture
        QRgb brush;
    };
    QRgb blankColor() const { return blankColor_; }
    const std::vector<Step> &steps() const { return steps_; }
    const std::vector<Box> &boxes() const { return boxes_; }

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

private:
    using TileKey = std::uint64_t;
    static constexpr TileKey noTile = ~TileKey{0};
    static TileKey keyOf(int column, int row)
    {
        return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(column);
    }
    static int columnOf(TileKey key) { return int(key & 0xffffffffu); }
    static int rowOf(TileKey key) { return int(key >> 32); }
    static QRect tileRect(TileKey key)
    {
        return {columnOf(key) * tileSize, rowOf(key) * tileSize, tileSize, tileSize};
    }

    // Where a tile's pixels differ from the blank colour, row by row: on
    // each row every such pixel lies in [left, right], and no row outside
    // [top, bottom] has any. A thin curve across a tile inks a few pixels
    // of each row, so clearing by rows refills little more than the ink.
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
        void add(const QRect &r)
        {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                add(r.left(), y);
                add(r.right(), y);
            }
        }
        // The bounding rectangle of all of it.
        QRect bounds() const
        {
            int l = tileSize, r = -1;
            for (int y = top; y <= bottom; ++y) {
                l = left[y] < l ? left[y] : l;
                r = right[y] > r ? right[y] : r;
            }
            return r < l ? QRect() : QRect(QPoint(l, top), QPoint(r, bottom));
        }
        // Forgets what lies outside `keep`, which the caller made blank.
        void keepInside(const QRect &keep)
        {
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
    };
    struct Tile {
        QImage image;
        // The image's pixels, read once: QImage::bits() checks for sharing
        // on every call, which costs more than the pixel it writes.
        QRgb *pixels;
        Ink ink;
    };

    // Canvas pixel x's left edge in the picture's pixels.
    std::int64_t edge(std::int64_t x) const;
    // The first of the penWidth() picture pixels that a line through canvas
    // pixel x covers across its direction.
    std::int64_t penPlace(std::int64_t x) const;
    // The picture's own pixels of a canvas rectangle given by inclusive
    // bounds; bounds beyond the picture stay beyond it by a pen's width.
    QRect pixelRect(const QRect &canvasRect) const;
    void drawRectangle(const QRect &bounds, QRgb brush, QRgb pen);
    // In line: a click draws thousands of lines, most of them a pixel or two.
    [[gnu::always_inline]] inline void drawLine(std::int32_t toX, std::int32_t toY, QRgb pen);
    // The same at a scale other than 1; apart, so that the line of one pixel
    // per pixel stays small enough to inline.
    void drawScaledLine(std::int32_t toX, std::int32_t toY, QRgb pen);
    // Paints the picture's pixels in `area` (its own pixels) at the same place.
    void drawPixels(QPainter &painter, const QRect &area) const;
    void dropAllTiles();
    void plot(std::int64_t x, std::int64_t y, QRgb color)
    {
        // Inside the picture both are at least 0: unsigned arithmetic makes
        // the tile and the place in it a shift and a mask.
        const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
        Tile *const tile = tileOfPixel(ux, uy);
        if (!tile)
            return;
        const int localX = int(ux % tileSize), localY = int(uy % tileSize);
        tile->pixels[localY * tileSize + localX] = color;
        tile->ink.add(localX, localY);
        if (lastKey_ != lastMarked_) {
            changedTiles_.insert(lastKey_);
            lastMarked_ = lastKey_;
        }
    }

    QRgb brushColor() const;
    // The tile, made in the blank colour if it had no pixels.
    Tile *tileAt(int column, int row);
    // The same, answered in line for the tile of the last pixel.
    Tile *tileOfPixel(std::uint32_t x, std::uint32_t y)
    {
        const TileKey key = keyOf(int(x / tileSize), int(y / tileSize));
        return key == lastKey_ ? lastTile_ : tileAt(int(x / tileSize), int(y / tileSize));
    }
    void dropTile(TileKey key);
    void fill(int left, int top, int right, int bottom, QRgb color);
    void fillTile(TileKey key, const QRect &part, QRgb color);

    double scale_ = 1.0;
    int penWidth_ = 1;
    QSize size_{0, 0};
    QSize pixelSize_{0, 0};
    QRgb defaultColor_ = qRgb(0xef, 0xef, 0xef);
    QRgb pen_ = qRgb(0, 0, 0);
    std::vector<Step> steps_;
    std::vector<Box> boxes_;
    // Counts the clears of the whole picture, which start the record over.
    std::uint64_t clears_ = 0;
    // The size and the blank colour when the record began (kept current
    // while it is empty).
    QSize recordSize_{0, 0};
    QRgb recordBlank_ = defaultColor_;
    // For a picture that follows another: the record followed and how much
    // of it is drawn.
    static constexpr std::uint64_t noClears = ~std::uint64_t{0};
    std::uint64_t followedClears_ = noClears;
    std::size_t followedSteps_ = 0;
    // What every tile without pixels shows.
    QRgb blankColor_ = defaultColor_;
    bool drawn_ = false;
    std::unordered_map<TileKey, Tile> tiles_;
    // Images of dropped tiles, all of spareColor_, kept for the next ones so
    // that a click neither allocates nor fills whole tiles.
    std::vector<QImage> spareTiles_;
    QRgb spareColor_ = blankColor_;
    std::unordered_set<TileKey> changedTiles_;
    bool allChanged_ = false;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    // The tile the last pixel went to: a line's pixels mostly share one.
    TileKey lastKey_ = noTile;
    Tile *lastTile_ = nullptr;
    // The tile a line last marked changed, so a pixel costs no set lookup.
    TileKey lastMarked_ = noTile;
};
