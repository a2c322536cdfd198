// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "raster/rasteriser.h"

#include "raster/raster_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace raster {

namespace {

int clampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// std::floor for the values here (well within 2^62), in line: the library's
// own is a call on the baseline x86-64, twice for every line.
std::int64_t floorOf(double value)
{
    const auto truncated = static_cast<std::int64_t>(value);
    return truncated - (double(truncated) > value);
}

} // namespace

Rasteriser::Rasteriser(TiledPicture &picture, double devicePixelRatio, DamageMarks *damage)
    : picture_(picture), damage_(damage)
{
    setDevicePixelRatio(devicePixelRatio);
}

void Rasteriser::setDevicePixelRatio(double devicePixelRatio)
{
    // No screen has more than a few device pixels per logical pixel; the
    // bounds keep device coordinates within int.
    ratio_ = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? std::clamp(devicePixelRatio, 1.0 / 64, 64.0)
                                                                      : 1.0;
    wholeRatio_ = ratio_ == std::floor(ratio_) ? int(ratio_) : 0;
    unitPenWidth_ = wholeRatio_ ? wholeRatio_ : std::max(1, int(std::lround(ratio_)));
}

int Rasteriser::devicePenWidth(const Stroke &pen) const
{
    // Nearly every line is a pen of one pixel: worked out once per ratio.
    if (pen.width == 1)
        return unitPenWidth_;
    const int width = std::clamp(pen.width, 1, Stroke::widest);
    if (wholeRatio_)
        return width * wholeRatio_;
    return std::max(1, int(std::lround(width * ratio_)));
}

void Rasteriser::markInk(const Rect &logical)
{
    if (damage_)
        damage_->markInk(logical & Rect(Point(0, 0), size_));
}

void Rasteriser::clear(Rgb color)
{
    if (damage_) {
        if (color != picture_.blankColor())
            damage_->markAll();
        else
            damage_->markErased();
    }
    picture_.clear(color);
}

std::int64_t Rasteriser::edge(std::int64_t x) const
{
    if (wholeRatio_)
        return x * wholeRatio_;
    return floorOf(double(x) * ratio_ + 0.5);
}

[[gnu::always_inline]] inline std::int64_t Rasteriser::penPlace(std::int64_t x, int penWidth) const
{
    // At a whole ratio k the pen is k pixels wide and covers the logical
    // pixel's own: k x, as the formula below gives, in integers (four times
    // a line, the formula's conversions cost more than the line's pixels).
    if (wholeRatio_ && penWidth == wholeRatio_)
        return x * wholeRatio_;
    // The pen's pixels are those whose centres lie within half its width of
    // the logical pixel's centre.
    return floorOf((double(x) + 0.5) * ratio_ - penWidth / 2.0 + 0.5);
}

Rect Rasteriser::deviceRect(const Rect &bounds, int penWidth) const
{
    const Size pixels = picture_.size();
    const std::int64_t left = bounds.left() < 0 ? -penWidth : edge(bounds.left());
    const std::int64_t top = bounds.top() < 0 ? -penWidth : edge(bounds.top());
    const std::int64_t right = bounds.right() >= size_.width ? std::int64_t{pixels.width} + penWidth - 1
                                                                : edge(std::int64_t{bounds.right()} + 1) - 1;
    const std::int64_t bottom = bounds.bottom() >= size_.height ? std::int64_t{pixels.height} + penWidth - 1
                                                                   : edge(std::int64_t{bounds.bottom()} + 1) - 1;
    return Rect(Point(clampToInt(left), clampToInt(top)), Point(clampToInt(right), clampToInt(bottom)));
}

void Rasteriser::resize(Size size)
{
    size_ = size;
    picture_.resize(Size(clampToInt(edge(size.width)), clampToInt(edge(size.height))));
}

void Rasteriser::markRectangle(const Rect &bounds, const Stroke &pen, bool filled)
{
    if (!damage_)
        return;
    // Blank over blank changes nothing, but the case is rare enough to mark
    // as ink.
    if (filled)
        markInk(bounds);
    // The frame's four sides, each a logical pixel beyond its pen.
    const int side = std::clamp(pen.width, 1, Stroke::widest) + 1;
    markInk(Rect(bounds.left() - 1, bounds.top() - 1, bounds.width() + 2, side));
    markInk(Rect(bounds.left() - 1, bounds.bottom() + 2 - side, bounds.width() + 2, side));
    markInk(Rect(bounds.left() - 1, bounds.top() - 1, side, bounds.height() + 2));
    markInk(Rect(bounds.right() + 2 - side, bounds.top() - 1, side, bounds.height() + 2));
}

void Rasteriser::rectangle(const Rect &bounds, Rgb brush, Stroke pen)
{
    const Rect whole(Point(0, 0), picture_.size());
    // The whole area in one colour is a clear: what it erases is the ink
    // drawn since the last one.
    const bool clears = deviceRect(bounds, devicePenWidth(pen)).contains(whole);
    if (clears)
        clear(brush);
    markRectangle(bounds, pen, !clears);
    drawRectangle(bounds, brush, pen, whole, !clears);
}

void Rasteriser::drawRectangle(const Rect &bounds, Rgb brush, const Stroke &pen, const Rect &clip,
                                      bool filled)
{
    const int penWidth = devicePenWidth(pen);
    const Rect pixels = deviceRect(bounds, penWidth);
    if (filled)
        picture_.fill(pixels & clip, brush);
    const Rgb penColor = pen.color;
    const int reach = penWidth - 1;
    const auto side = [&](Point from, Point to) { picture_.fill(Rect(from, to) & clip, penColor); };
    side(Point(pixels.left(), pixels.top()), Point(pixels.right(), pixels.top() + reach));
    side(Point(pixels.left(), pixels.bottom() - reach), Point(pixels.right(), pixels.bottom()));
    side(Point(pixels.left(), pixels.top()), Point(pixels.left() + reach, pixels.bottom()));
    side(Point(pixels.right() - reach, pixels.top()), Point(pixels.right(), pixels.bottom()));
}

void Rasteriser::line(Point from, Point to, Stroke pen)
{
    if (damage_)
        damage_->markLine(from, to, std::clamp(pen.width, 1, Stroke::widest), Rect(Point(0, 0), size_));
    drawLine(from, to, pen, Rect(Point(0, 0), picture_.size()));
}

void Rasteriser::drawLine(Point from, Point to, const Stroke &pen, const Rect &clip)
{
    if (clip.isEmpty())
        return;
    const int penWidth = devicePenWidth(pen);
    const Rgb penColor = pen.color;
    // The same line between the pens' places, each of its pixels widened to
    // the pen across the logical line's direction, so that where that line
    // has one pixel per column (or row) this one has a pen's width, even
    // where rounding tips a near-diagonal piece the other way. Along it, the
    // walk starts at the side of the first pen it leaves from, so that it
    // covers that pen and stops short of the last one whichever way it goes.
    // The walk reaches a pen's width beyond the clip's top and left edges,
    // whence a widened pixel still shows. It runs in the clip's own
    // coordinates: moved by whole pixels, a line keeps its pixels' pattern.
    std::int64_t fromX = penPlace(from.x, penWidth), fromY = penPlace(from.y, penWidth);
    std::int64_t endX = penPlace(to.x, penWidth), endY = penPlace(to.y, penWidth);
    const bool xMajor = std::abs(std::int64_t{to.x} - from.x) >= std::abs(std::int64_t{to.y} - from.y);
    const int reach = penWidth - 1;
    // A pen of one pixel needs no widening: the walk's own pixels, which it
    // keeps inside the clip (a fifth less for each of a click's lines).
    if (reach == 0) {
        const int left = clip.left(), top = clip.top();
        raster::forEachLinePixel(fromX - left, fromY - top, endX - left, endY - top, clip.width(), clip.height(),
                                 [this, penColor, left, top](std::int32_t x, std::int32_t y) {
                                     picture_.plot(x + left, y + top, penColor);
                                 });
        return;
    }
    if (xMajor && endX < fromX) {
        fromX += reach;
        endX += reach;
    } else if (!xMajor && endY < fromY) {
        fromY += reach;
        endY += reach;
    }
    const int left = clip.left() - reach, top = clip.top() - reach;
    // The clip's edges at hand: Rect::contains is a call into Qt per pixel.
    const int clipLeft = clip.left(), clipTop = clip.top(), clipRight = clip.right(), clipBottom = clip.bottom();
    raster::forEachLinePixel(fromX - left, fromY - top, endX - left, endY - top, clip.width() + reach,
                             clip.height() + reach, [&](std::int32_t shiftedX, std::int32_t shiftedY) {
                                 const int x = shiftedX + left, y = shiftedY + top;
                                 for (int k = 0; k <= reach; ++k) {
                                     const int px = xMajor ? x : x + k, py = xMajor ? y + k : y;
                                     if (px >= clipLeft && py >= clipTop && px <= clipRight && py <= clipBottom)
                                         picture_.plot(px, py, penColor);
                                 }
                             });
}

void Rasteriser::markDrawnBy(const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Rectangle:
        markRectangle(Rect(step.from, step.to), step.pen, true);
        break;
    case Step::Kind::Line:
        if (damage_)
            damage_->markLine(step.from, step.to, std::clamp(step.pen.width, 1, Stroke::widest),
                              Rect(Point(0, 0), size_));
        break;
    case Step::Kind::Resize:
        break;
    }
}

Rect Rasteriser::touchedPixels(const Rect &logical) const
{
    const auto low = [this](int x) { return clampToInt(floorOf(double(x) * ratio_)); };
    const auto high = [this](int x) { return clampToInt(-floorOf(-double(x) * ratio_)); };
    return Rect(Point(low(logical.left()), low(logical.top())),
                 Point(high(logical.right() + 1) - 1, high(logical.bottom() + 1) - 1));
}

Rect Rasteriser::reachOf(const Step &step) const
{
    const int penWidth = devicePenWidth(step.pen);
    if (step.kind == Step::Kind::Rectangle)
        return deviceRect(Rect(step.from, step.to), penWidth);
    // A line's pixels lie between its pens' places and a pen's width on.
    const std::int64_t x0 = penPlace(step.from.x, penWidth), x1 = penPlace(step.to.x, penWidth);
    const std::int64_t y0 = penPlace(step.from.y, penWidth), y1 = penPlace(step.to.y, penWidth);
    return Rect(Point(clampToInt(std::min(x0, x1) - penWidth), clampToInt(std::min(y0, y1) - penWidth)),
                 Point(clampToInt(std::max(x0, x1) + penWidth), clampToInt(std::max(y0, y1) + penWidth)));
}

void Rasteriser::redrawWithin(const std::vector<Step> &steps, Rgb blank, const std::vector<Rect> &within)
{
    const Rect whole(Point(0, 0), picture_.size());
    // Each rectangle's device pixels, a row of them (one top) at a time.
    struct Row {
        int top, bottom;
        std::size_t first, last;
    };
    std::vector<Rect> clips;
    std::vector<Row> rows;
    clips.reserve(within.size());
    for (const Rect &logical : within) {
        const Rect clip = touchedPixels(logical) & whole;
        if (clip.isEmpty())
            continue;
        if (rows.empty() || rows.back().top != clip.top())
            rows.push_back({clip.top(), clip.bottom(), clips.size(), clips.size()});
        clips.push_back(clip);
        rows.back().last = clips.size();
    }
    for (const Rect &clip : clips)
        picture_.fill(clip, blank);
    for (const Step &step : steps) {
        if (step.kind == Step::Kind::Resize)
            continue;
        const Rect reach = reachOf(step);
        // The rows are in order, and so are their bottoms.
        auto row = std::lower_bound(rows.begin(), rows.end(), reach.top(),
                                    [](const Row &r, int top) { return r.bottom < top; });
        for (; row != rows.end() && row->top <= reach.bottom(); ++row) {
            for (std::size_t c = row->first; c < row->last; ++c) {
                const Rect &clip = clips[c];
                if (clip.left() > reach.right() || clip.right() < reach.left())
                    continue;
                if (step.kind == Step::Kind::Line)
                    drawLine(step.from, step.to, step.pen, clip);
                else
                    drawRectangle(Rect(step.from, step.to), step.brush, step.pen, clip, true);
            }
        }
    }
}

} // namespace raster
