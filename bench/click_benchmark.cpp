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
// changes. Needs an X display (xcb),
// as under Xvfb; the ratio is QT_SCALE_FACTOR's, as Qt takes it:
//   for f in 1 1.5 2; do
//     QT_SCALE_FACTOR=$f xvfb-run -s "-screen 0 2600x2000x24" build/bench/bench/click_benchmark
//   done
#include "program/tapplication.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "plot/unit1.h"

#include "support/null_area.h"
#include "support/point_texts.h"

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

// Xlib's macros that clash with the program's names.
#undef Button1

namespace {

TForm1 *form = nullptr;

// Two texts a click alternates between, so that each click changes the curve.
struct Workload {
    QString count;
    std::array<QString, 2> coordinates;
};

// Two zigzags a little apart.
std::string zigzag(int shift)
{
    return testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [shift](int p) { return (p % 2 ? 12 : 88) + shift; });
}
const Workload zigzags{QStringLiteral("30"), {QString::fromStdString(zigzag(0)), QString::fromStdString(zigzag(4))}};
const Workload workedExamples{QStringLiteral("4"),
                              {QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"),
                               QStringLiteral("10, 12, 40, 62, 80, 62, 110, 12")}};

// Collects the drawing area's paint events and their regions.
class PaintWatch : public QObject {
public:
    int paints = 0;
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

// What the zigzag's two alternating clicks repaint, in the window's device pixels.
std::array<QRegion, 2> clickRegions;

Display *qtDisplay()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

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
    while (watch.paints == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs a click the way given for each iteration, with the drawing area's
// paints counted, each followed by a round trip to the X server.
void clicksToScreen(benchmark::State &state, const std::function<void(PaintWatch &)> &oneClick)
{
    Display *const x = qtDisplay();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    PaintWatch watch;
    form->PaintBox1->installEventFilter(&watch);
    int rectangles = 0;
    for (auto _ : state) {
        watch.region = QRegion();
        oneClick(watch);
        XSync(x, False);
        rectangles += watch.region.rectCount();
    }
    form->PaintBox1->removeEventFilter(&watch);
    state.counters["paints"] = double(watch.paints) / double(state.iterations());
    state.counters["rects"] = double(rectangles) / double(state.iterations());
    state.counters["ratio"] = form->devicePixelRatioF();
}

void alternatingClicks(benchmark::State &state, const Workload &workload)
{
    clicksToScreen(state, [&workload](PaintWatch &watch) {
        clickAndWaitForPaint(watch, workload, shownWorkload == &workload ? shown ^ 1 : 0);
    });
}

void BM_ZigzagClick(benchmark::State &state)
{
    alternatingClicks(state, zigzags);
}
BENCHMARK(BM_ZigzagClick);

void BM_WorkedExampleClick(benchmark::State &state)
{
    alternatingClicks(state, workedExamples);
}
BENCHMARK(BM_WorkedExampleClick);

// The same zigzag click again: nothing changes, nothing should be repainted.
void BM_SameClickAgain(benchmark::State &state)
{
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
    const std::string count = "30";
    const std::array<std::string, 2> coordinates{zigzags.coordinates[0].toStdString(),
                                                 zigzags.coordinates[1].toStdString()};
    std::size_t which = 0;
    for (auto _ : state) {
        Unit1::Button1Click(*form->PaintBox1, count, coordinates[which ^= 1]);
        form->PaintBox1->showChanges();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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

// Bare Xlib on the same display: a window of the drawing area's size in
// device pixels, and a shared-memory image of it.
class BareXWindow {
public:
    BareXWindow()
    {
        x_ = XOpenDisplay(nullptr);
        if (!x_ || !XShmQueryExtension(x_))
            return;
        const qreal ratio = form->devicePixelRatioF();
        width_ = int(form->PaintBox1->width() * ratio);
        height_ = int(form->PaintBox1->height() * ratio);
        const int screen = DefaultScreen(x_);
        window_ = XCreateSimpleWindow(x_, RootWindow(x_, screen), 0, 0, unsigned(width_), unsigned(height_), 0,
                                      BlackPixel(x_, screen), WhitePixel(x_, screen));
        XSelectInput(x_, window_, ExposureMask);
        XMapWindow(x_, window_);
        XEvent event;
        XWindowEvent(x_, window_, ExposureMask, &event);
        image_ = XShmCreateImage(x_, DefaultVisual(x_, screen), unsigned(DefaultDepth(x_, screen)), ZPixmap, nullptr,
                                 &segment_, unsigned(width_), unsigned(height_));
        segment_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(height_), IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char *>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(x_, &segment_);
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        gc_ = DefaultGC(x_, screen);
    }
    ~BareXWindow()
    {
        if (image_) {
            XShmDetach(x_, &segment_);
            XDestroyImage(image_);
            shmdt(segment_.shmaddr);
            XDestroyWindow(x_, window_);
        }
        if (x_)
            XCloseDisplay(x_);
    }
    bool usable() const { return image_ != nullptr; }
    void push(const QRect &rect)
    {
        XShmPutImage(x_, window_, gc_, image_, rect.x(), rect.y(), rect.x(), rect.y(), unsigned(rect.width()),
                     unsigned(rect.height()), False);
    }
    void sync() { XSync(x_, False); }
    QRect whole() const { return QRect(0, 0, width_, height_); }

private:
    Display *x_ = nullptr;
    Window window_ = 0;
    XImage *image_ = nullptr;
    XShmSegmentInfo segment_{};
    GC gc_{};
    int width_ = 0, height_ = 0;
};

// The floor that does not move with the design: the whole drawing area
// pushed once, then a round trip.
void BM_WholeAreaFloor(benchmark::State &state)
{
    BareXWindow bare;
    if (!bare.usable()) {
        state.SkipWithError("needs an X display with MIT-SHM");
        return;
    }
    for (auto _ : state) {
        bare.push(bare.whole());
        bare.sync();
    }
    state.counters["ratio"] = form->devicePixelRatioF();
}
BENCHMARK(BM_WholeAreaFloor);

// The rectangles the zigzag's two clicks repaint, pushed the same way.
void BM_SameRectanglesFloor(benchmark::State &state)
{
    BareXWindow bare;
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
    BareXWindow bare;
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
    // Repaint as soon as asked, not on Qt's next frame tick.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    TApplication application(argc, argv);
    TForm1 window;
    form = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
