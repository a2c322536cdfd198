// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A click as the user sees it, in the real window on the X server: the plot
// command, the repaint of what changed, Qt's backing store and its flush, up
// to the X server's answer to a round trip (XSync). Three workloads: a
// 30-point zigzag alternating with a shifted copy, the worked example
// alternating with a shifted copy, and the same click again, which changes
// nothing. Beside them the floors, from bare Xlib on the same display at the
// same device pixel ratio: the whole drawing area pushed once (XShmPutImage,
// then XSync), the rectangles the zigzag's clicks repaint pushed the same
// way, and one XSync; and the plot command alone, beside its floor: the
// plotter on a canvas that does nothing plus the writes of the pixels it
// changes. The zigzag's click and the whole-area push also run at three
// window sizes (ZigzagClick/<width>x<height>, WholeAreaFloor/<width>x
// <height>: the designed one, 1920x1200 and 3840x2160, in logical pixels);
// the click reports the device pixels it sends, beside those of the 32 x 32
// cells its erased and new curve touch. The rest run at the designed size.
// Needs an X display (xcb), as under Xvfb, large enough for the largest
// window; the ratio is QT_SCALE_FACTOR's, as Qt takes it:
//   for f in 1 1.5 2; do
//     QT_SCALE_FACTOR=$f xvfb-run -a -s "-screen 0 7800x4400x24" build/bench/bench/click_benchmark
//   done
#include "window/tapplication.h"
#include "document/curve_document.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "plot/unit1.h"

#include "support/null_area.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegion>

#include "real_window.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

TForm1 *form = nullptr;
QSize designedSize;

using real_window::PaintWatch;
using real_window::Workload;
using real_window::zigzags;

const Workload workedExamples{QStringLiteral("4"),
                              {QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"),
                               QStringLiteral("10, 12, 40, 62, 80, 62, 110, 12")}};

// What the zigzag's two alternating clicks repaint, in the window's device pixels.
std::array<QRegion, 2> clickRegions;

// The workload and text the picture shows.
const Workload *shownWorkload = nullptr;
int shown = -1;

void click(const Workload &workload, int which)
{
    form->Edit2->setText(workload.count);
    form->Edit1->setText(workload.coordinates[std::size_t(which)]);
    form->Button1Click();
}

// Clicks and waits for the repaint that follows it.
void clickAndWaitForPaint(PaintWatch &watch, const Workload &workload, int which)
{
    const int before = watch.paints;
    click(workload, which);
    if (shownWorkload == &workload && which == shown)
        return;
    shownWorkload = &workload;
    shown = which;
    real_window::waitForPaint(watch, before);
}

// Runs a click the way given for each iteration, with the drawing area's
// paints counted, each followed by a round trip to the X server.
void clicksToScreen(benchmark::State &state, const std::function<void(PaintWatch &)> &oneClick,
                    QSize size = designedSize, const real_window::Cells *cells = nullptr)
{
    Display *const x = real_window::qtDisplay();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    if (!real_window::resizeWindow(*form, size)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    // Untimed: the first click after a resize draws all anew.
    oneClick(watch);
    XSync(x, False);
    const int paintsBefore = watch.paints;
    int rectangles = 0;
    double pixels = 0;
    for (auto _ : state) {
        watch.region = QRegion();
        oneClick(watch);
        XSync(x, False);
        rectangles += watch.region.rectCount();
        pixels += real_window::devicePixels(watch.region, form->devicePixelRatioF());
    }
    form->PaintBox1->removeEventFilter(&watch);
    const double iterations = double(state.iterations());
    state.counters["paints"] = double(watch.paints - paintsBefore) / iterations;
    state.counters["rects"] = double(rectangles) / iterations;
    state.counters["pixels"] = pixels / iterations;
    state.counters["ratio"] = form->devicePixelRatioF();
    if (cells) {
        const double cellPixels = real_window::cellPixels(*cells, form->devicePixelRatioF());
        state.counters["cell_pixels"] = cellPixels;
        state.counters["pixels_to_cells"] = pixels / iterations / cellPixels;
    }
}

void alternatingClicks(benchmark::State &state, const Workload &workload, QSize size = designedSize,
                       const real_window::Cells *cells = nullptr)
{
    clicksToScreen(
        state,
        [&workload](PaintWatch &watch) {
            clickAndWaitForPaint(watch, workload, shownWorkload == &workload ? shown ^ 1 : 0);
        },
        size, cells);
}

// The cells the zigzags' curves touch, the one erased and the one drawn,
// for each window size.
std::vector<real_window::Cells> zigzagCells;

void zigzagClick(benchmark::State &state, std::size_t size)
{
    alternatingClicks(state, zigzags, real_window::windowSizes(designedSize)[size], &zigzagCells[size]);
}

// The same clicks with the curve of another kind: arguments degree, then
// ends (0 open, 1 clamped, 2 closed); degree 3 open is the default kind.
void BM_ZigzagClickOfKind(benchmark::State &state)
{
    form->document().setKind({int(state.range(0)), Unit1::CurveEnds(state.range(1))});
    alternatingClicks(state, zigzags);
    form->document().setKind({});
}
BENCHMARK(BM_ZigzagClickOfKind)->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1, 2}})->ArgNames({"degree", "ends"});

void BM_WorkedExampleClick(benchmark::State &state)
{
    alternatingClicks(state, workedExamples);
}
BENCHMARK(BM_WorkedExampleClick);

// The same zigzag click again: nothing changes, nothing should be repainted.
void BM_SameClickAgain(benchmark::State &state)
{
    if (!real_window::resizeWindow(*form, designedSize)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    clickAndWaitForPaint(watch, zigzags, 0);
    form->PaintBox1->removeEventFilter(&watch);
    clicksToScreen(state, [](PaintWatch &) {
        click(zigzags, 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
}
BENCHMARK(BM_SameClickAgain);

// The plot command on the drawing area, alternating zigzags, and the
// screen's picture brought up to it.
void BM_PlotCommandAlone(benchmark::State &state)
{
    if (!real_window::resizeWindow(*form, designedSize)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    const std::string count = "30";
    const std::array<std::string, 2> coordinates{zigzags.coordinates[0].toStdString(),
                                                 zigzags.coordinates[1].toStdString()};
    std::size_t which = 0;
    for (auto _ : state) {
        Unit1::Button1Click(*form->PaintBox1, count, coordinates[which ^= 1]);
        form->PaintBox1->showChanges();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // What the picture shows now, for the clicks that follow.
    shownWorkload = &zigzags;
    shown = int(which);
}
BENCHMARK(BM_PlotCommandAlone);

// The device pixels the zigzag's two pictures differ in, with each one's
// colour in the first and in the second.
struct ChangedPixel {
    int x, y;
    std::array<QRgb, 2> colour;
};
std::vector<ChangedPixel> changedPixels;
QSize shownSize;

// The plot command's floor that does not move with the design: the plotter
// on a canvas that does nothing, and a tight loop writing the pixels the
// click changes into an image of the screen's size.
void BM_PlotCommandFloor(benchmark::State &state)
{
    const std::array<std::string, 2> coordinates{zigzags.coordinates[0].toStdString(),
                                                 zigzags.coordinates[1].toStdString()};
    testing_support::NullArea nothing;
    QImage screen(shownSize, QImage::Format_RGB32);
    screen.fill(qRgb(0xef, 0xef, 0xef));
    auto *const pixels = reinterpret_cast<QRgb *>(screen.bits());
    const auto perLine = std::size_t(screen.bytesPerLine()) / sizeof(QRgb);
    std::size_t which = 0;
    for (auto _ : state) {
        which ^= 1;
        Unit1::Button1Click(nothing, "30", coordinates[which]);
        for (const ChangedPixel &changed : changedPixels)
            pixels[std::size_t(changed.y) * perLine + std::size_t(changed.x)] = changed.colour[which];
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["pixels"] = double(changedPixels.size());
}
BENCHMARK(BM_PlotCommandFloor);

using real_window::BareXWindow;

void wholeAreaFloor(benchmark::State &state, std::size_t size)
{
    if (!real_window::resizeWindow(*form, real_window::windowSizes(designedSize)[size])) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    real_window::wholeAreaFloor(state, *form);
    state.counters["pixels"] = double(real_window::areaInDevicePixels(*form).width()) *
                               real_window::areaInDevicePixels(*form).height();
}

// The rectangles the zigzag's two clicks repaint, pushed the same way.
void BM_SameRectanglesFloor(benchmark::State &state)
{
    if (!real_window::resizeWindow(*form, designedSize)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    BareXWindow bare(real_window::areaInDevicePixels(*form));
    if (!bare.usable()) {
        state.SkipWithError("needs an X display with MIT-SHM");
        return;
    }
    int which = 0;
    for (auto _ : state) {
        for (const QRect &rect : clickRegions[std::size_t(which)])
            bare.push(rect & bare.whole());
        bare.sync();
        which ^= 1;
    }
    state.counters["rects"] = clickRegions[0].rectCount();
}
BENCHMARK(BM_SameRectanglesFloor);

// One round trip alone.
void BM_XSyncFloor(benchmark::State &state)
{
    if (!real_window::resizeWindow(*form, designedSize)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    BareXWindow bare(real_window::areaInDevicePixels(*form));
    if (!bare.usable()) {
        state.SkipWithError("needs an X display with MIT-SHM");
        return;
    }
    for (auto _ : state)
        bare.sync();
}
BENCHMARK(BM_XSyncFloor);

} // namespace

int main(int argc, char *argv[])
{
    real_window::repaintWithoutDelay();
    TApplication application(argc, argv);
    TForm1 window;
    form = &window;
    if (!real_window::showWindow(window))
        return 1;
    designedSize = window.size();
    // The fields hidden: a click here changes the coordinates' text, which a
    // user's click does not, and its relayout and repaint would be measured.
    window.Edit1->hide();
    window.Edit2->hide();
    // What each of the two clicks repaints, once the first picture is up.
    {
        PaintWatch watch;
        window.PaintBox1->installEventFilter(&watch);
        clickAndWaitForPaint(watch, zigzags, 1);
        const QPoint offset = window.PaintBox1->mapTo(&window, QPoint(0, 0));
        const qreal ratio = window.devicePixelRatioF();
        for (int which : {0, 1}) {
            watch.region = QRegion();
            clickAndWaitForPaint(watch, zigzags, which);
            for (const QRect &rect : watch.region.translated(offset))
                clickRegions[std::size_t(which)] += QRect(QPoint(int(rect.left() * ratio), int(rect.top() * ratio)),
                                                          QPoint(int((rect.right() + 1) * ratio) - 1,
                                                                 int((rect.bottom() + 1) * ratio) - 1));
        }
        // The pixels a click changes, for the plot command's floor.
        std::array<QImage, 2> pictures;
        for (int which : {0, 1}) {
            clickAndWaitForPaint(watch, zigzags, which);
            pictures[std::size_t(which)] = window.PaintBox1->shownPicture();
        }
        shownSize = pictures[0].size();
        for (int y = 0; y < shownSize.height(); ++y)
            for (int x = 0; x < shownSize.width(); ++x)
                if (pictures[0].pixel(x, y) != pictures[1].pixel(x, y))
                    changedPixels.push_back({x, y, {pictures[0].pixel(x, y), pictures[1].pixel(x, y)}});
        window.PaintBox1->removeEventFilter(&watch);
    }
    // What the zigzag's click changes: its curve before and after.
    const std::vector<QSize> sizes = real_window::windowSizes(designedSize);
    for (const QSize size : sizes) {
        real_window::Cells cells;
        for (const QString &coordinates : zigzags.coordinates) {
            const real_window::Cells curve = real_window::inkCells(
                size, [&coordinates](Unit1::TCanvas &canvas) { real_window::drawPart(canvas, zigzags.count, coordinates); });
            cells.insert(curve.begin(), curve.end());
        }
        zigzagCells.push_back(std::move(cells));
    }
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        benchmark::RegisterBenchmark(real_window::sizeName("ZigzagClick", sizes[size]).c_str(), zigzagClick, size);
        benchmark::RegisterBenchmark(real_window::sizeName("WholeAreaFloor", sizes[size]).c_str(), wholeAreaFloor,
                                     size);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
