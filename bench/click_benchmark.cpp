// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A click as the user sees it, in the real window on the X server: the plot
// command, the repaint of what changed, Qt's backing store and its flush, up
// to the X server's answer to a round trip (XSync). Beside it the floor: the
// same rectangles pushed to a window of the same size by bare Xlib
// (XShmPutImage, then XSync) on the same display; the same click again,
// which changes nothing; and the plot command alone. Needs an X display
// (xcb), as under Xvfb; run once as it is and once with QT_SCALE_FACTOR=2:
//   xvfb-run -s "-screen 0 2600x2000x24" build/bench/bench/click_benchmark
#include "program/tapplication.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "plot/unit1.h"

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

// Xlib's macros that clash with the program's names.
#undef Button1

namespace {

TForm1 *form = nullptr;

// Two zigzags a little apart, so that each click changes the curve.
std::string zigzag(int shift)
{
    return testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [shift](int p) { return (p % 2 ? 12 : 88) + shift; });
}
const std::array<QString, 2> zigzags{QString::fromStdString(zigzag(0)), QString::fromStdString(zigzag(4))};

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

// What the two alternating clicks repaint, in the window's device pixels.
std::array<QRegion, 2> clickRegions;

Display *qtDisplay()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

void click(int which)
{
    form->Edit1->setText(zigzags[std::size_t(which)]);
    form->Button1Click();
}

// The zigzag the picture shows.
int shown = -1;

// Clicks and waits for the repaint that follows it.
void clickAndWaitForPaint(PaintWatch &watch, int which)
{
    const int before = watch.paints;
    click(which);
    if (which == shown)
        return;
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
    for (auto _ : state) {
        oneClick(watch);
        XSync(x, False);
    }
    form->PaintBox1->removeEventFilter(&watch);
    state.counters["paints"] = double(watch.paints) / double(state.iterations());
}

void BM_ClickToScreen(benchmark::State &state)
{
    clicksToScreen(state, [](PaintWatch &watch) { clickAndWaitForPaint(watch, shown ^ 1); });
}
BENCHMARK(BM_ClickToScreen);

// The same click again: nothing changes, nothing is repainted.
void BM_SameClickToScreen(benchmark::State &state)
{
    clicksToScreen(state, [](PaintWatch &) {
        click(shown);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
}
BENCHMARK(BM_SameClickToScreen);

// The plot command on the drawing area, and the look for what changed.
void BM_PlotCommandAlone(benchmark::State &state)
{
    const std::string count = "30", coordinates = form->Edit1->text().toStdString();
    for (auto _ : state) {
        Unit1::Button1Click(*form->PaintBox1, count, coordinates);
        form->PaintBox1->showChanges();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
BENCHMARK(BM_PlotCommandAlone);

// The floor: the rectangles the two clicks repaint, pushed by bare Xlib from
// shared memory to a window of the same size, then a round trip.
void BM_FloorShmPutImage(benchmark::State &state)
{
    Display *const x = XOpenDisplay(nullptr);
    if (!x || !XShmQueryExtension(x)) {
        state.SkipWithError("needs an X display with MIT-SHM");
        return;
    }
    const qreal ratio = form->devicePixelRatioF();
    const int width = int(form->width() * ratio), height = int(form->height() * ratio);
    const int screen = DefaultScreen(x);
    const Window window = XCreateSimpleWindow(x, RootWindow(x, screen), 0, 0, unsigned(width), unsigned(height), 0,
                                              BlackPixel(x, screen), WhitePixel(x, screen));
    XSelectInput(x, window, ExposureMask);
    XMapWindow(x, window);
    XEvent event;
    XWindowEvent(x, window, ExposureMask, &event);
    XShmSegmentInfo segment{};
    XImage *image = XShmCreateImage(x, DefaultVisual(x, screen), unsigned(DefaultDepth(x, screen)), ZPixmap, nullptr,
                                    &segment, unsigned(width), unsigned(height));
    segment.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    XShmAttach(x, &segment);
    shmctl(segment.shmid, IPC_RMID, nullptr);
    const GC gc = DefaultGC(x, screen);
    int which = 0;
    for (auto _ : state) {
        for (const QRect &rect : clickRegions[std::size_t(which)])
            XShmPutImage(x, window, gc, image, rect.x(), rect.y(), rect.x(), rect.y(), unsigned(rect.width()),
                         unsigned(rect.height()), False);
        XSync(x, False);
        which ^= 1;
    }
    state.counters["rects"] = clickRegions[0].rectCount();
    XShmDetach(x, &segment);
    XDestroyImage(image);
    shmdt(segment.shmaddr);
    XDestroyWindow(x, window);
    XCloseDisplay(x);
}
BENCHMARK(BM_FloorShmPutImage);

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
    window.Edit2->setText(QStringLiteral("30"));
    // The fields hidden: a click here changes the coordinates' text, which a
    // user's click does not, and its relayout and repaint would be measured.
    window.Edit1->hide();
    window.Edit2->hide();
    // What each of the two clicks repaints, once the first picture is up.
    {
        PaintWatch watch;
        window.PaintBox1->installEventFilter(&watch);
        clickAndWaitForPaint(watch, 1);
        const QPoint offset = window.PaintBox1->mapTo(&window, QPoint(0, 0));
        const qreal ratio = window.devicePixelRatioF();
        for (int which : {0, 1}) {
            watch.region = QRegion();
            clickAndWaitForPaint(watch, which);
            for (const QRect &rect : watch.region.translated(offset))
                clickRegions[std::size_t(which)] += QRect(QPoint(int(rect.left() * ratio), int(rect.top() * ratio)),
                                                          QPoint(int((rect.right() + 1) * ratio) - 1,
                                                                 int((rect.bottom() + 1) * ratio) - 1));
        }
        window.PaintBox1->removeEventFilter(&watch);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
