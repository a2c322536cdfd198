// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A drag step as the user sees it, in the real window on the X server: one
// pointer move on a marker of the 30-point zigzag while its point is being
// dragged, delivered to the drawing area as Qt delivers the user's, up to the
// repaint of the area and of the rewritten coordinates field flushed and the
// X server's answer to a round trip (XSync), the end click_benchmark gives a
// click. Beside it two SPLINE clicks that draw the same picture from the
// moved point list: set into the fields in the timed step, as
// click_benchmark's click sets them (the field's repaint in it, as in the
// drag's), and typed beforehand, untimed (the plot and the area alone).
// All with the control points shown and the fields on the screen. The
// pointer alternates between two places, and the clicks between the two
// lists the drag writes there, so that every step draws something new. Each
// step comes more than a frame after the last: the editor draws at most once
// a frame, and a move that comes sooner waits for the next one; that wait is
// not timed. The drag step runs at three window sizes (DragStep/<width>x
// <height>: the designed one, 1920x1200, 3840x2160, in logical pixels) and
// reports the device pixels a step sends, beside those of the 32 x 32 cells
// that what it changes touches (the four segments of the curve the point
// moves, the polygon's two sides at it and its marker, where they were and
// where they go). Then 1,000 steps of one drag, the median of the first
// hundred and of the last; and the floor, the whole area pushed by bare Xlib.
// BM_KnotDragStep drags a knot of the same curve in the basis panel, up to
// the repaint of the area and of the panel, beside the point's step.
// The other benchmarks run at the designed size.
// Needs an X display (xcb), as under Xvfb; the ratio is QT_SCALE_FACTOR's.
// The steps vary from run to run on a shared machine: repeat them, in an
// order shuffled between the benchmarks, and compare the medians:
//   repeat="--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true"
//   for f in 1 2; do
//     QT_SCALE_FACTOR=$f xvfb-run -a -s "-screen 0 7800x4400x24" build/bench/bench/drag_benchmark $repeat
//   done
#include "window/tapplication.h"
#include "document/curve_document.h"
#include "window/basis_panel.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "plot/unit1.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPoint>
#include <QScreen>
#include <QTest>

#include "real_window.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

TForm1 *form = nullptr;
QSize designedSize;

using real_window::PaintWatch;
using real_window::zigzags;

// The dragged point, the zigzag's fifteenth, low in the middle of the area;
// the two places the pointer alternates between, above where it took the
// marker.
constexpr std::size_t draggedPoint = 14;
constexpr std::array<QPoint, 2> dragOffsets{QPoint(0, -20), QPoint(0, -60)};

// Where the dragged point's marker is taken, once the zigzag is drawn.
QPoint grabbed;

// The fields' texts the drag writes at the two places: what the click types.
struct Fields {
    QString count, coordinates;
};
std::array<Fields, 2> moved;

// The median of the drag steps measured last at the designed size, for the
// clicks' ratios.
std::optional<double> dragStepMedian;

// The cells a step's changes touch, erased and new, for each window size.
std::vector<real_window::Cells> stepCells;

// A frame of the screen and two milliseconds more: a move later than that
// after the last one drawn is drawn at once.
int stepGap()
{
    const QScreen *screen = form->PaintBox1->screen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    return int(std::ceil(1000.0 / (rate >= 1.0 && rate <= 1000.0 ? rate : 60.0))) + 2;
}

// Waits out the gap between steps, handling events, without letting the
// processor sleep: woken from a sleep, a step would be timed with the
// wake-up in it, which varies from one machine (and one run) to another.
void waitBusily(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The zigzag drawn by SPLINE in a window of that size, where every
// benchmark starts; waits for its repaint when it changed the picture.
bool plotZigzag(QSize size = designedSize)
{
    if (!real_window::resizeWindow(*form, size))
        return false;
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    const std::vector<Unit1::TablePoint> drawn = form->document().drawnPoints();
    form->Edit2->setText(zigzags.count);
    form->Edit1->setText(zigzags.coordinates[0]);
    form->Button1Click();
    if (form->document().drawnPoints() != drawn)
        real_window::waitForPaint(watch, 0);
    form->PaintBox1->removeEventFilter(&watch);
    return true;
}

void moveTo(int which)
{
    QTest::mouseMove(form->PaintBox1, grabbed + dragOffsets[std::size_t(which)]);
}

// The left button held on the dragged point's marker for its life; Esc then
// puts the point back, the picture and fields with it, and the button is let
// go. Esc rather than a release: a finished drag would select the point, and
// the selection's ring would follow the marker in later drags.
class Drag {
public:
    Drag() { QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, grabbed); }
    ~Drag()
    {
        QTest::keyClick(form->PaintBox1, Qt::Key_Escape);
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, grabbed);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    Drag(const Drag &) = delete;
    Drag &operator=(const Drag &) = delete;
};

using Clock = std::chrono::steady_clock;

// What step does, timed up to the repaint of the area and, if given, of the
// coordinates field flushed, and the X server's answer, in seconds; none if
// a repaint did not come within ten seconds.
std::optional<double> timedStep(const PaintWatch &area, const PaintWatch *field, Display *x,
                                const std::function<void()> &step)
{
    const int areaBefore = area.paints, fieldBefore = field ? field->paints : 0;
    const Clock::time_point start = Clock::now();
    step();
    const QDeadlineTimer deadline(10'000);
    if (!real_window::waitForPaint(area, areaBefore, deadline) ||
        (field && !real_window::waitForPaint(*field, fieldBefore, deadline)))
        return std::nullopt;
    XSync(x, False);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The coordinates field's paints, watched for as long as it lives.
class FieldWatch : public PaintWatch {
public:
    FieldWatch() { form->Edit1->installEventFilter(this); }
    ~FieldWatch() override { form->Edit1->removeEventFilter(this); }
    FieldWatch(const FieldWatch &) = delete;
    FieldWatch &operator=(const FieldWatch &) = delete;
};

// Whether a step rewrites the coordinates field, whose repaint then ends it too.
enum class Field { rewritten, asItWas };

// A step for each iteration, alternating the two places, each prepared
// untimed and then timed alone more than a frame after the last; the
// median step in microseconds, or none if a step failed.
std::optional<double> stepsToScreen(benchmark::State &state, Field field, const std::function<void(int)> &prepare,
                                    const std::function<void(int)> &step, const real_window::Cells *cells = nullptr)
{
    Display *const x = real_window::qtDisplay();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return std::nullopt;
    }
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    const FieldWatch fieldWatch;
    const int gap = stepGap();
    std::vector<double> times;
    int rectangles = 0, which = 0;
    double pixels = 0;
    bool failed = false;
    for (auto _ : state) {
        prepare(which);
        waitBusily(gap);
        watch.region = QRegion();
        const std::optional<double> time = timedStep(watch, field == Field::rewritten ? &fieldWatch : nullptr, x,
                                                     [&step, which] { step(which); });
        if (!time) {
            state.SkipWithError("a step brought no repaint");
            failed = true;
            break;
        }
        state.SetIterationTime(*time);
        times.push_back(*time);
        rectangles += watch.region.rectCount();
        pixels += real_window::devicePixels(watch.region, form->devicePixelRatioF());
        which ^= 1;
    }
    form->PaintBox1->removeEventFilter(&watch);
    if (failed || times.empty())
        return std::nullopt;
    const double iterations = double(times.size());
    state.counters["pixels"] = pixels / iterations;
    if (cells) {
        const double cellPixels = real_window::cellPixels(*cells, form->devicePixelRatioF());
        state.counters["cell_pixels"] = cellPixels;
        state.counters["pixels_to_cells"] = pixels / iterations / cellPixels;
    }
    state.counters["median_us"] = median(times) * 1e6;
    state.counters["paints"] = double(watch.paints) / iterations;
    state.counters["rects"] = double(rectangles) / iterations;
    state.counters["ratio"] = form->devicePixelRatioF();
    return median(times) * 1e6;
}

// A pointer move while the zigzag's point is dragged, in a window of one of
// the sizes: the editor rewrites the coordinates field and plots from it.
void dragStep(benchmark::State &state, std::size_t size)
{
    if (!plotZigzag(real_window::windowSizes(designedSize)[size])) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    std::optional<double> stepMedian;
    {
        Drag drag;
        stepMedian = stepsToScreen(state, Field::rewritten, [](int) {}, moveTo, &stepCells[size]);
        // The field holds the last step's text: the drag was one all along.
        if (stepMedian && form->Edit1->text() != moved[std::size_t((state.iterations() - 1) % 2)].coordinates)
            state.SkipWithError("the drag did not write the moved point");
    }
    if (size == 0)
        dragStepMedian = stepMedian;
    state.counters["width"] = form->PaintBox1->width();
    state.counters["height"] = form->PaintBox1->height();
}

void typeMoved(int which)
{
    form->Edit2->setText(moved[std::size_t(which)].count);
    form->Edit1->setText(moved[std::size_t(which)].coordinates);
}

void clickAndCompare(benchmark::State &state, Field field, const std::function<void(int)> &prepare,
                     const std::function<void(int)> &step)
{
    if (!plotZigzag()) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    const std::optional<double> clickMedian = stepsToScreen(state, field, prepare, step);
    if (clickMedian && dragStepMedian)
        state.counters["drag_to_click"] = *dragStepMedian / *clickMedian;
}

// SPLINE on the text the drag writes, set into the fields in the step, as
// click_benchmark's click does: the coordinates field's repaint is in it, as
// in the drag's.
void BM_SplineClickSamePicture(benchmark::State &state)
{
    clickAndCompare(state, Field::rewritten, [](int) {}, [](int which) {
        typeMoved(which);
        form->Button1Click();
    });
}

// The same with the text typed beforehand, untimed: the plot and the
// area's repaint alone.
void BM_SplineClickTypedBefore(benchmark::State &state)
{
    clickAndCompare(state, Field::asItWas, typeMoved, [](int) { form->Button1Click(); });
}

// One drag of 1,000 steps, alternating the two places, each timed alone
// more than a frame after the last: the median of the first hundred steps
// and of the last, in microseconds, and how many times the first the last is.
void BM_ThousandDragSteps(benchmark::State &state)
{
    Display *const x = real_window::qtDisplay();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    constexpr std::size_t steps = 1000, part = 100;
    const int gap = stepGap();
    PaintWatch watch;
    const FieldWatch fieldWatch;
    for (auto _ : state) {
        if (!plotZigzag()) {
            state.SkipWithError("the window did not take the size");
            break;
        }
        form->PaintBox1->installEventFilter(&watch);
        std::vector<double> times;
        {
            Drag drag;
            for (std::size_t s = 0; s < steps; ++s) {
                waitBusily(gap);
                const std::optional<double> time = timedStep(watch, &fieldWatch, x, [s] { moveTo(int(s % 2)); });
                if (!time)
                    break;
                times.push_back(*time);
            }
        }
        form->PaintBox1->removeEventFilter(&watch);
        if (times.size() != steps) {
            state.SkipWithError("a step brought no repaint");
            break;
        }
        double total = 0.0;
        for (double time : times)
            total += time;
        state.SetIterationTime(total);
        const double first = median({times.begin(), times.begin() + part});
        const double last = median({times.end() - part, times.end()});
        state.counters["steps_1_100_us"] = first * 1e6;
        state.counters["steps_901_1000_us"] = last * 1e6;
        state.counters["last_to_first"] = last / first;
    }
    state.counters["ratio"] = form->devicePixelRatioF();
}

// A knot of the zigzag's curve dragged in the basis panel: one pointer move
// on the panel while the handle is held, up to the repaint of the drawing
// area and of the panel itself flushed and the X server's answer, the two
// places alternating; beside the point's drag step at the designed size
// (knot_to_point). Esc puts the knot back at the end.
void BM_KnotDragStep(benchmark::State &state)
{
    Display *const x = real_window::qtDisplay();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    if (!plotZigzag()) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    form->basisFunctionsAction()->setChecked(true);
    BasisPanel &panel = form->basisPanel();
    if (!QTest::qWaitForWindowExposed(&panel)) {
        state.SkipWithError("the basis panel did not show");
        return;
    }
    // t16, inside the range of the 30 points' 34 knots, moved a little left.
    constexpr std::size_t knot = 16;
    const QPoint grab = panel.knotHandleRect(knot).center();
    const double at = panel.knots().at(knot);
    const std::array<QPoint, 2> places{QPoint(int(std::lround(panel.pixelOf(at - 0.3))), grab.y()),
                                       QPoint(int(std::lround(panel.pixelOf(at - 0.6))), grab.y())};
    PaintWatch areaWatch, panelWatch;
    form->PaintBox1->installEventFilter(&areaWatch);
    panel.installEventFilter(&panelWatch);
    QTest::mousePress(&panel, Qt::LeftButton, {}, grab);
    const int gap = stepGap();
    std::vector<double> times;
    int which = 0;
    for (auto _ : state) {
        waitBusily(gap);
        const std::optional<double> time =
            timedStep(areaWatch, &panelWatch, x, [&panel, &places, which] { QTest::mouseMove(&panel, places[std::size_t(which)]); });
        if (!time) {
            state.SkipWithError("a step brought no repaint");
            break;
        }
        state.SetIterationTime(*time);
        times.push_back(*time);
        which ^= 1;
    }
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, grab);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    form->PaintBox1->removeEventFilter(&areaWatch);
    panel.removeEventFilter(&panelWatch);
    form->basisFunctionsAction()->setChecked(false);
    if (times.empty())
        return;
    state.counters["median_us"] = median(times) * 1e6;
    if (dragStepMedian)
        state.counters["knot_to_point"] = median(times) * 1e6 / *dragStepMedian;
    if (!form->document().knots().empty())
        state.SkipWithError("Esc did not put the knot back");
}

void BM_WholeAreaFloor(benchmark::State &state)
{
    if (!real_window::resizeWindow(*form, designedSize)) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    real_window::wholeAreaFloor(state, *form);
}

// The texts the drag writes at the two places, read off the fields during
// a drag; false if it wrote none.
bool learnMovedTexts()
{
    plotZigzag();
    const std::optional<Unit1::CanvasPoint> centre =
        Unit1::markerCentre(form->document().drawnPoints().at(draggedPoint).x,
                            form->document().drawnPoints().at(draggedPoint).y);
    if (!centre)
        return false;
    grabbed = QPoint(centre->x, centre->y);
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    {
        Drag drag;
        for (int which : {0, 1}) {
            waitBusily(stepGap());
            const int before = watch.paints;
            moveTo(which);
            if (!real_window::waitForPaint(watch, before, QDeadlineTimer(10'000)))
                break;
            moved[std::size_t(which)] = {form->Edit2->text(), form->Edit1->text()};
        }
    }
    form->PaintBox1->removeEventFilter(&watch);
    return !moved[0].coordinates.isEmpty() && !moved[1].coordinates.isEmpty() &&
           moved[0].coordinates != moved[1].coordinates && moved[0].coordinates != zigzags.coordinates[0] &&
           form->Edit1->text() == zigzags.coordinates[0];
}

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
    window.PaintBox1->controlPointsAction()->setChecked(true);
    if (!learnMovedTexts()) {
        std::fputs("dragging the zigzag's point wrote no moved point list\n", stderr);
        return 1;
    }
    // What a drag step changes, where the point was and where it goes.
    for (const QSize size : real_window::windowSizes(designedSize)) {
        real_window::Cells cells;
        for (const Fields &fields : moved) {
            const real_window::Cells part = real_window::inkCells(size, [&fields](Unit1::TCanvas &canvas) {
                real_window::drawPart(canvas, fields.count, fields.coordinates, int(draggedPoint) - 2,
                                      int(draggedPoint) + 1, int(draggedPoint));
            });
            cells.insert(part.begin(), part.end());
        }
        stepCells.push_back(std::move(cells));
    }
    const std::vector<QSize> sizes = real_window::windowSizes(designedSize);
    for (std::size_t size = 0; size < sizes.size(); ++size)
        benchmark::RegisterBenchmark(real_window::sizeName("DragStep", sizes[size]).c_str(), dragStep, size)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_KnotDragStep", BM_KnotDragStep)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_SplineClickSamePicture", BM_SplineClickSamePicture)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_SplineClickTypedBefore", BM_SplineClickTypedBefore)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5);
    benchmark::RegisterBenchmark("BM_ThousandDragSteps", BM_ThousandDragSteps)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_WholeAreaFloor", BM_WholeAreaFloor)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
