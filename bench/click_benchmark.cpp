// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A click as the user sees it, in the real window on the X server: the plot
// command, the repaint of what changed, Qt's backing store and its flush, up
// to the X server's answer to a round trip (XSync), beside one fill of the
// picture. Needs an X display (xcb), as under Xvfb:
//   xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench/click_benchmark
#include "tapplication.h"
#include "tform1.h"
#include "tpaintbox.h"

#include "plot/unit1.h"

#include "support/point_texts.h"

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Xlib's header would define Button1 as a macro; its one call is declared
// here instead (Display comes with Qt's X11 interface).
extern "C" int XSync(Display *display, int discard);

namespace {

TForm1 *form = nullptr;

// Counts the drawing area's paint events.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

Display *display()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

void BM_ClickToScreen(benchmark::State &state)
{
    Display *const x = display();
    if (!x) {
        state.SkipWithError("needs the xcb platform");
        return;
    }
    form->Edit2->setText(QStringLiteral("30"));
    form->Edit1->setText(QString::fromStdString(testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [](int p) { return p % 2 ? 12 : 88; })));
    PaintCounter counter;
    form->PaintBox1->installEventFilter(&counter);
    for (auto _ : state) {
        const int before = counter.paints;
        form->Button1->click();
        while (counter.paints == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        XSync(x, 0);
    }
    form->PaintBox1->removeEventFilter(&counter);
}
BENCHMARK(BM_ClickToScreen);

void BM_FillPicture(benchmark::State &state)
{
    QImage picture(770, 504, QImage::Format_RGB32);
    QRgb colour = qRgb(0xef, 0xef, 0xef);
    for (auto _ : state) {
        picture.fill(colour);
        benchmark::DoNotOptimize(picture.constBits());
        colour ^= 1;
    }
}
BENCHMARK(BM_FillPicture);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
