// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A click with a full table of points drawn onto the window's picture,
// beside the cheapest thing a click must do anyway: fill that picture once.
#include "plot/unit1.h"

#include "support/picture_area.h"
#include "support/point_texts.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <string>

namespace {

constexpr int areaWidth = 770;
constexpr int areaHeight = 504;

// Thirty points zigzagging across the whole area, and the same a little
// lower: a click alternating between them draws anew each time.
std::string zigzag(int shift)
{
    return testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [shift](int p) { return (p % 2 ? 12 : 88) + shift; });
}
const std::string zigzags[2] = {zigzag(0), zigzag(4)};

// The window's drawing area, unless said otherwise.
class PictureArea : public testing_support::PictureArea {
public:
    explicit PictureArea(QSize size = QSize(areaWidth, areaHeight)) : testing_support::PictureArea(size) {}
};

// Lines drawn again and again without a clear join the record each time:
// cleared now and then, untimed, it stays small.
void startOverNowAndThen(benchmark::State &state, PictureArea &area, std::int64_t &lines)
{
    if (++lines % 4096 != 0)
        return;
    state.PauseTiming();
    area.canvas.Rectangle(0, 0, area.Width(), area.Height());
    area.canvas.takeShownChanges();
    state.ResumeTiming();
}

void BM_PlotCommand30PointsOnPicture(benchmark::State &state)
{
    std::size_t which = 0;
    PictureArea area;
    for (auto _ : state) {
        Unit1::Button1Click(area, "30", zigzags[which ^= 1]);
        benchmark::DoNotOptimize(area.canvas.takeShownChanges());
    }
}
BENCHMARK(BM_PlotCommand30PointsOnPicture);

// The same clicks on a screen of 2 and of 1.5 device pixels per pixel: the
// screen's finer picture drawn from the record.
void BM_PlotCommand30PointsOnPictureAndScreen(benchmark::State &state)
{
    std::size_t which = 0;
    PictureArea area;
    area.canvas.pictureAt(double(state.range(0)) / 100);
    for (auto _ : state) {
        Unit1::Button1Click(area, "30", zigzags[which ^= 1]);
        benchmark::DoNotOptimize(area.canvas.takeShownChanges());
    }
}
BENCHMARK(BM_PlotCommand30PointsOnPictureAndScreen)->Arg(200)->Arg(150);

// The same click on the largest area a window system gives a window: its
// cost follows what is drawn, not the area.
void BM_PlotCommand30PointsOnLargestArea(benchmark::State &state)
{
    std::size_t which = 0;
    PictureArea area(QSize(32767, 32767));
    for (auto _ : state) {
        Unit1::Button1Click(area, "30", zigzags[which ^= 1]);
        benchmark::DoNotOptimize(area.canvas.takeShownChanges());
    }
}
BENCHMARK(BM_PlotCommand30PointsOnLargestArea)->Unit(benchmark::kMillisecond);

// Square areas up to the largest: the cost of a click per tile it touches
// stays the same however many tiles that is.
void BM_PlotCommand30PointsPerTile(benchmark::State &state)
{
    std::size_t which = 0;
    const int side = int(state.range(0));
    PictureArea area(QSize(side, side));
    for (auto _ : state) {
        Unit1::Button1Click(area, "30", zigzags[which ^= 1]);
        benchmark::DoNotOptimize(area.canvas.takeShownChanges());
    }
    const double tiles = double(area.canvas.pictureOfRecord().pixelBytes()) / (64 * 64 * 4) / 2;
    state.counters["tiles"] = tiles;
    state.counters["perTile"] = benchmark::Counter(tiles * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlotCommand30PointsPerTile)->Arg(2048)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

// The drawing area of a 400 x 300 window (415 x 124) with a curve that lies
// wholly below it: only the clear and the samples are left to pay for.
void BM_PlotCommandCurveOutsideSmallArea(benchmark::State &state)
{
    const std::string coordinates = testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [](int p) { return p % 2 ? 112 : 188; });
    PictureArea area(QSize(415, 124));
    for (auto _ : state) {
        Unit1::Button1Click(area, "30", coordinates);
        benchmark::DoNotOptimize(area.canvas.takeShownChanges());
    }
}
BENCHMARK(BM_PlotCommandCurveOutsideSmallArea);

void BM_FillPicture(benchmark::State &state)
{
    QImage picture(areaWidth, areaHeight, QImage::Format_RGB32);
    QRgb colour = qRgb(0xef, 0xef, 0xef);
    for (auto _ : state) {
        picture.fill(colour);
        benchmark::DoNotOptimize(picture.constBits());
        colour ^= 1; // a fill the compiler cannot skip
    }
}
BENCHMARK(BM_FillPicture);

// One piece that starts and ends far outside the picture costs no more than
// one inside it.
void BM_LineFarOutside(benchmark::State &state)
{
    PictureArea area;
    std::int64_t lines = 0;
    for (auto _ : state) {
        area.canvas.MoveTo(-2'000'000'000, -1'999'999'000);
        area.canvas.LineTo(2'000'000'000, 2'000'001'000);
        startOverNowAndThen(state, area, lines);
    }
}
BENCHMARK(BM_LineFarOutside);

void BM_LineInside(benchmark::State &state)
{
    PictureArea area;
    std::int64_t lines = 0;
    for (auto _ : state) {
        area.canvas.MoveTo(0, 0);
        area.canvas.LineTo(503, 503);
        startOverNowAndThen(state, area, lines);
    }
}
BENCHMARK(BM_LineInside);

} // namespace

BENCHMARK_MAIN();
