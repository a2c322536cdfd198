// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/damage_cover.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace damage_cover {

namespace {

// In logical pixels, the far edges left out.
struct Run {
    // Half-open, so a width is right - left and two runs that touch share an edge: pixels 0 to 31
    // are {0, 32}, and the next cell starts at 32.
    int left, right;
    bool operator==(const Run &) const = default;
};
struct Band {
    int top, bottom;
    std::vector<Run> runs;

    std::int64_t area() const
    {
        std::int64_t width = 0;
        for (const Run &run : runs)
            width += run.right - run.left;
        return width * (bottom - top);
    }
};

// The runs of both, those that overlap or touch joined.
std::vector<Run> joined(const std::vector<Run> &a, const std::vector<Run> &b)
{
    std::vector<Run> runs;
    runs.reserve(a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Takes the run that starts further left, so the result stays sorted. The end of b is
        // tested first, so neither list is read past its end.
        const Run next = j == b.size() || (i < a.size() && a[i].left <= b[j].left) ? a[i++] : b[j++];
        // Touching counts: {0, 32} and {32, 64} give {0, 64}. The max keeps a longer run that
        // holds the next one: {0, 96} then {32, 64} stays {0, 96}.
        if (!runs.empty() && next.left <= runs.back().right)
            runs.back().right = std::max(runs.back().right, next.right);
        else
            runs.push_back(next);
    }
    return runs;
}

std::vector<Band> bandsOf(const std::vector<QRect> &rects)
{
    std::vector<Band> bands;
    for (const QRect &rect : rects) {
        const Run run{rect.left(), rect.right() + 1};
        // Relies on the order of the input: rectangles of one top come together, and the first
        // one's height stands for the whole band.
        if (!bands.empty() && bands.back().top == rect.top())
            bands.back().runs.push_back(run);
        else
            bands.push_back({rect.top(), rect.bottom() + 1, {run}});
    }
    // Rows of the same runs, one over the other, are one band already.
    std::vector<Band> joinedBands;
    for (Band &band : bands) {
        if (!joinedBands.empty() && joinedBands.back().bottom == band.top && joinedBands.back().runs == band.runs)
            joinedBands.back().bottom = band.bottom;
        else
            joinedBands.push_back(std::move(band));
    }
    return joinedBands;
}

std::size_t rectangleCount(const std::vector<Band> &bands)
{
    std::size_t count = 0;
    for (const Band &band : bands)
        count += band.runs.size();
    return count;
}

} // namespace

QRegion coverOf(const std::vector<QRect> &runs, double devicePixelRatio)
{
    std::vector<Band> bands = bandsOf(runs);
    std::size_t count = rectangleCount(bands);
    // Far too many to weigh each merge (a drawing of long lines all over a
    // huge area): each band's runs become one span first.
    constexpr std::size_t weighedAtMost = 512;
    if (count > weighedAtMost) {
        // The runs are sorted and no band is without one, so the first left and the last right
        // bound the band.
        for (Band &band : bands)
            band.runs = {Run{band.runs.front().left, band.runs.back().right}};
        count = bands.size();
    }
    // Added areas below are in logical pixels: at ratio 2 one of them is four device pixels, so
    // the cost is divided by 4.
    const double rectangleCost = pixelsPerRectangle / (devicePixelRatio * devicePixelRatio);
    // The merge that adds the fewest pixels for each rectangle it saves,
    // again and again.
    for (;;) {
        // Each pass weighs every candidate and makes one merge, which lowers the count by at least
        // one, so the loop ends.
        enum class Kind { none, gap, bands } kind = Kind::none;
        double best = std::numeric_limits<double>::infinity();
        std::size_t where = 0, at = 0;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const Band &band = bands[b];
            for (std::size_t r = 0; r + 1 < band.runs.size(); ++r) {
                // Filling a gap saves exactly one rectangle, so this compares directly with the
                // per-rectangle figure for bands.
                const double added = double(band.runs[r + 1].left - band.runs[r].right) * (band.bottom - band.top);
                if (added < best) {
                    best = added;
                    kind = Kind::gap;
                    where = b;
                    at = r;
                }
            }
            if (b + 1 == bands.size())
                continue;
            const Band &below = bands[b + 1];
            const std::vector<Run> both = joined(band.runs, below.runs);
            const std::size_t saved = band.runs.size() + below.runs.size() - both.size();
            // Nothing overlaps or touches, so joining would save no rectangle, and the division
            // below would be by zero.
            if (saved == 0)
                continue;
            // {0, 32} over {0, 64}, each 32 high, become {0, 64} 64 high: 4096 - 1024 - 2048 =
            // 1024 pixels added for one rectangle saved. Empty rows between the bands count as
            // added too.
            const double added = double(Band{band.top, below.bottom, both}.area() - band.area() - below.area());
            if (added / double(saved) < best) {
                best = added / double(saved);
                kind = Kind::bands;
                where = b;
            }
        }
        // Over the limit the cheapest merge is made whatever it adds; at or under it, only one
        // cheaper than a rectangle.
        if (kind == Kind::none || (count <= std::size_t(maxRectangles) && best >= rectangleCost))
            break;
        Band &band = bands[where];
        if (kind == Kind::gap) {
            band.runs[at].right = band.runs[at + 1].right;
            band.runs.erase(band.runs.begin() + std::ptrdiff_t(at) + 1);
            --count;
        } else {
            Band &below = bands[where + 1];
            std::vector<Run> both = joined(band.runs, below.runs);
            // Counted before the move and the erase, while both bands still have their old runs.
            count -= band.runs.size() + below.runs.size() - both.size();
            band.runs = std::move(both);
            band.bottom = below.bottom;
            bands.erase(bands.begin() + std::ptrdiff_t(where) + 1);
        }
    }
    std::vector<QRect> rects;
    rects.reserve(count);
    for (const Band &band : bands)
        for (const Run &run : band.runs)
            rects.emplace_back(QPoint(run.left, band.top), QPoint(run.right - 1, band.bottom - 1));
    QRegion region;
    // setRects needs rectangles sorted by top, then left, with those of one top equally high and
    // none overlapping. Merging only neighbours keeps the bands in that order.
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace damage_cover
