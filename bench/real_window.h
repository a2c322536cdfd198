// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the benchmarks of the real window on an X display share: the zigzag
// they draw, the drawing area's paints counted, the window shown and sized,
// the X connection Qt draws through, the floor of bare Xlib beside them, and
// what a step sends measured against the cells its changes touch.
// Include it after the Qt headers: Xlib's macros would clash with their
// names.
#pragma once

#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "picture/plot_canvas.h"
#include "picture/record_picture.h"

#include "plot/drawing_styles.h"
#include "plot/unit1.h"

#include "support/point_texts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTest>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Xlib's macros that clash with the program's names.
#undef Button1

namespace real_window {

// Two texts a click alternates between, so that each click changes the curve.
struct Workload {
    QString count;
    std::array<QString, 2> coordinates;
};

// A zigzag of the most points, its y shifted by shift units.
inline std::string zigzag(int shift)
{
    return testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [shift](int p) { return (p % 2 ? 12 : 88) + shift; });
}

// Two zigzags a little apart.
inline const Workload zigzags{QStringLiteral("30"),
                              {QString::fromStdString(zigzag(0)), QString::fromStdString(zigzag(4))}};

// Collects the paint events of the widget it watches, and their regions.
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

// Runs the event loop until the watched widget has been painted since the
// count was before: the repaint is done and flushed to the X server when it returns
// true; false if the deadline passed first.
inline bool waitForPaint(const PaintWatch &watch, int before, QDeadlineTimer deadline = QDeadlineTimer::Forever)
{
    while (watch.paints == before) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The connection Qt draws through; none on another platform than xcb.
inline Display *qtDisplay()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Shows the window and waits until it is on the screen; false if it never is.
inline bool showWindow(TForm1 &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Repaint as soon as asked, not on Qt's next frame tick; set before the
// application is made.
inline void repaintWithoutDelay()
{
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

// The drawing area's size in the window's device pixels.
inline QSize areaInDevicePixels(const TForm1 &window)
{
    const qreal ratio = window.devicePixelRatioF();
    return QSize(int(window.PaintBox1->width() * ratio), int(window.PaintBox1->height() * ratio));
}

// Bare Xlib on the same display: a window of the drawing area's size in
// device pixels, and a shared-memory image of it.
class BareXWindow {
public:
    explicit BareXWindow(QSize devicePixels)
    {
        x_ = XOpenDisplay(nullptr);
        if (!x_ || !XShmQueryExtension(x_))
            return;
        width_ = devicePixels.width();
        height_ = devicePixels.height();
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
    BareXWindow(const BareXWindow &) = delete;
    BareXWindow &operator=(const BareXWindow &) = delete;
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
inline void wholeAreaFloor(benchmark::State &state, const TForm1 &window)
{
    BareXWindow bare(areaInDevicePixels(window));
    if (!bare.usable()) {
        state.SkipWithError("needs an X display with MIT-SHM");
        return;
    }
    for (auto _ : state) {
        bare.push(bare.whole());
        bare.sync();
    }
    state.counters["ratio"] = window.devicePixelRatioF();
}

// The window sizes the benchmarks run at, in logical pixels: the designed
// one, which the window has when first shown, and two large screens'.
inline std::vector<QSize> windowSizes(QSize designed)
{
    return {designed, QSize(1920, 1200), QSize(3840, 2160)};
}

inline std::string sizeName(const char *benchmark, QSize size)
{
    return std::string(benchmark) + "/" + std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// Gives the window that size and waits until the drawing area has taken
// its own; false if it never does.
inline bool resizeWindow(TForm1 &window, QSize size)
{
    if (window.size() == size)
        return true;
    window.resize(size);
    const QDeadlineTimer deadline(10'000);
    while (window.size() != size || window.PaintBox1->Width() != window.PaintBox1->width() ||
           window.PaintBox1->Height() != window.PaintBox1->height()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The device pixels a logical region covers, as the window's backing store
// sends them at that ratio.
inline double devicePixels(const QRegion &region, double ratio)
{
    double pixels = 0;
    for (const QRect &rect : region) {
        const double left = std::floor(rect.left() * ratio), top = std::floor(rect.top() * ratio);
        const double right = std::ceil((rect.right() + 1) * ratio), bottom = std::ceil((rect.bottom() + 1) * ratio);
        pixels += (right - left) * (bottom - top);
    }
    return pixels;
}

// The 32 x 32 cells of logical pixels that a drawing on an area of that
// size inks, found from its pixels at one device pixel per pixel.
using Cells = std::set<std::pair<int, int>>;
inline Cells inkCells(QSize area, const std::function<void(Unit1::TCanvas &)> &draw)
{
    PlotCanvas canvas;
    canvas.resize(area);
    draw(canvas);
    const QImage picture = pictureOf(canvas.record()).image();
    const QRgb blank = canvas.record().blankColor();
    Cells cells;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] != blank)
                cells.insert({x / 32, y / 32});
    }
    return cells;
}

// The curve of the points a list gives, its pieces from segment `first` to
// `last` (all when none), drawn on the canvas; the control polygon's sides
// and marker of point `point` too when one is given.
inline void drawPart(Unit1::TCanvas &canvas, const QString &count, const QString &coordinates, int first = 1,
                     int last = 0, int point = -1)
{
    Unit1::getCoords(count.toStdString(), coordinates.toStdString());
    Unit1::useStyle(canvas, Unit1::curveStyle);
    for (int segment = first; segment <= (last ? last : Unit1::pointCount - 3); ++segment) {
        Unit1::paramT = 0.0;
        Unit1::setCoefficients(segment);
        Unit1::drawSpline(canvas);
    }
    if (point < 0)
        return;
    const auto centre = [](int p) {
        return *Unit1::markerCentre(Unit1::xCoords[std::size_t(p)], Unit1::yCoords[std::size_t(p)]);
    };
    Unit1::useStyle(canvas, Unit1::polygonStyle);
    for (int side : {point - 1, point + 1}) {
        if (side < 0 || side >= Unit1::pointCount)
            continue;
        canvas.MoveTo(centre(side).x, centre(side).y);
        canvas.LineTo(centre(point).x, centre(point).y);
    }
    Unit1::useStyle(canvas, Unit1::markerStyle);
    const Unit1::CanvasPoint c = centre(point);
    canvas.Rectangle(c.x - Unit1::markerReach, c.y - Unit1::markerReach, c.x + Unit1::markerReach + 1,
                     c.y + Unit1::markerReach + 1);
}

// The device pixels of the cells, at that ratio.
inline double cellPixels(const Cells &cells, double ratio)
{
    return double(cells.size()) * 32 * 32 * ratio * ratio;
}

} // namespace real_window
