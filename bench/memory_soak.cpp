// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Memory over a long session in the real window, as a person spends it:
//   - clicks that alternate two curves: the last y of the worked example
//     typed over (End, two Backspaces, "20" or "10") and SPLINE clicked with
//     the mouse, each click waited for until its repaint;
//   - then Save Picture As opened and cancelled, each once its dialog is on
//     the screen and painted;
//   - then, if asked, saves of a PNG through the dialog (each replacing the
//     last, with Yes to the question).
// Every step returns to the main event loop, so that what Qt deletes later is
// deleted. The resident size and the heap in use (mallinfo2: the allocator's
// bytes in use, its mapped blocks included) are printed after 1,000, 10,000
// and every 10,000 clicks, and after 100, 250 and every 250 dialogs or
// saves; at the end, how much the heap grew from the first of those figures
// on. The exit code is 1 if it grew by more than 64 KiB plus half a byte a
// click or 64 bytes a dialog or save: the allocator grows in steps of its
// own now and then (a new thread's arena and caches, which a heap profile
// shows as no live allocation), while what the program used to keep was
// some hundred bytes a click and 16 kB a dialog.
//   memory_soak [CLICKS [DIALOGS [SAVES]]] [--set-text] [--end-live]
//     CLICKS, DIALOGS, SAVES  40000, 500 and 0 unless told
//     --set-text   the curves alternated by setting the fields' text (the
//                  worked example and a zigzag of 30 points), not typed: the
//                  picture's part alone, without the fields' undo history
//     --end-live   ends at once after the last figure (std::_Exit), so that
//                  what a heap profiler reports as leaked is what was live
//                  then; compare two runs of different lengths:
//       heaptrack -o short build/bench/bench/memory_soak 1000 0 --end-live
//       heaptrack -o long build/bench/bench/memory_soak 20000 0 --end-live
//       heaptrack_print -f long.zst -d short.zst --print-leaks 1
// Any Qt platform; the real window is xcb, as under
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench/memory_soak
// Saves go to spline.png in a new folder under the system's temporary one.
#include "window/tapplication.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "plot/unit1.h"

#include "support/point_texts.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Memory {
    long residentKiB = 0;
    long heapBytes = 0;
};

Memory measure()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    return {resident * (sysconf(_SC_PAGESIZE) / 1024), static_cast<long>(heap.uordblks + heap.hblkhd)};
}

// A phase's figures: the first one it is judged from, and the last.
struct Phase {
    const char *name;
    int firstAt;
    double boundPerStep;
    int done = 0;
    Memory first, last;

    void measureIfDue(int total)
    {
        if (done != firstAt && done % (firstAt < 1000 ? 250 : 10000) != 0 && done != total)
            return;
        const Memory now = measure();
        std::printf("after %6d %-8s RSS %7ld KiB, heap %9ld B%s\n", done, name, now.residentKiB, now.heapBytes,
                    QAccessible::isActive() ? " (accessibility active)" : "");
        std::fflush(stdout);
        if (done == firstAt)
            first = now;
        last = now;
    }

    // Whether the heap grew by no more than the bound from the first figure on.
    bool flat() const
    {
        if (done <= firstAt)
            return true;
        constexpr long allocatorSteps = 64 * 1024;
        const long grown = last.heapBytes - first.heapBytes;
        const double perStep = double(grown) / (done - firstAt);
        const bool isFlat = double(grown) <= allocatorSteps + boundPerStep * (done - firstAt);
        std::printf("%s %d to %d: heap %+ld B (%+.1f B each), RSS %+ld KiB: %s\n", name, firstAt, done, grown, perStep,
                    last.residentKiB - first.residentKiB, isFlat ? "flat" : "GROWS");
        return isFlat;
    }
};

// A zigzag of as many points as a plot takes.
QString zigzag()
{
    return QString::fromStdString(testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [](int p) { return p % 2 ? 12 : 88; }));
}

// Counts the drawing area's paint events.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Does something to the modal dialog of that class once it is on the
// screen and painted, as a person would.
template <class Dialog>
void whenShown(std::function<void(Dialog &)> action)
{
    QTimer::singleShot(1, [action = std::move(action)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) {
            whenShown<Dialog>(action);
            return;
        }
        dialog->repaint();
        action(*dialog);
    });
}

class Soak : public QObject {
public:
    Soak(TForm1 &form, int clicks, int dialogs, int saves, bool setText, bool endLive)
        : form_(form), totals_{clicks, dialogs, saves}, setText_(setText), endLive_(endLive)
    {
        form.Edit2->setText(QStringLiteral("4"));
        form.Edit1->setText(QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"));
        form.PaintBox1->installEventFilter(&paints_);
    }

    // One step each time the event loop comes round.
    void next() { QTimer::singleShot(0, this, [this] { step(); }); }

    bool flat = true;

private:
    void step()
    {
        if (clicks_.done < totals_[0])
            click();
        else if (dialogs_.done < totals_[1])
            openAndCancel();
        else if (saves_.done < totals_[2])
            save();
        else
            finish();
    }

    void click()
    {
        // The last click's repaint first, as the screen shows it.
        if (paints_.paints == paintsBefore_) {
            next();
            return;
        }
        paintsBefore_ = paints_.paints;
        const bool second = clicks_.done % 2 == 1;
        if (setText_) {
            form_.Edit2->setText(second ? QString::number(Unit1::maxPoints) : QStringLiteral("4"));
            form_.Edit1->setText(second ? zigzag_ : QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"));
        } else {
            form_.Edit1->setFocus();
            QTest::keyClick(form_.Edit1, Qt::Key_End);
            QTest::keyClick(form_.Edit1, Qt::Key_Backspace);
            QTest::keyClick(form_.Edit1, Qt::Key_Backspace);
            QTest::keyClicks(form_.Edit1, second ? QStringLiteral("20") : QStringLiteral("10"));
        }
        QTest::mouseClick(form_.Button1, Qt::LeftButton);
        ++clicks_.done;
        clicks_.measureIfDue(totals_[0]);
        next();
    }

    void openAndCancel()
    {
        whenShown<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
        form_.PaintBox1->saveAction()->trigger();
        ++dialogs_.done;
        dialogs_.measureIfDue(totals_[1]);
        next();
    }

    void save()
    {
        whenShown<QFileDialog>([this](QFileDialog &dialog) {
            // Typed into the name field, as a person does, and Enter.
            dialog.setDirectory(folder_.path());
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!field) {
                std::printf("Save Picture As has no name field: not Qt's own dialog\n");
                std::exit(2);
            }
            field->setText(QStringLiteral("spline.png"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        // The question before the file is replaced, from the second save on.
        if (saves_.done > 0)
            whenShown<QMessageBox>([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
        form_.PaintBox1->saveAction()->trigger();
        ++saves_.done;
        saves_.measureIfDue(totals_[2]);
        next();
    }

    void finish()
    {
        flat = clicks_.flat();
        flat = dialogs_.flat() && flat;
        flat = saves_.flat() && flat;
        if (saves_.done > 0 && !QFileInfo::exists(QDir(folder_.path()).filePath(QStringLiteral("spline.png")))) {
            std::printf("the saves wrote no file\n");
            flat = false;
        }
        std::fflush(stdout);
        if (endLive_) {
            folder_.remove();
            // Time for a heap profiler to take in the last of the run.
            QThread::msleep(200);
            std::_Exit(flat ? 0 : 1);
        }
        QCoreApplication::quit();
    }

    TForm1 &form_;
    const std::array<int, 3> totals_;
    const bool setText_, endLive_;
    const QString zigzag_ = zigzag();
    PaintCount paints_;
    // The first click waits for nothing.
    int paintsBefore_ = -1;
    Phase clicks_{"clicks", 1000, 0.5, 0, {}, {}};
    Phase dialogs_{"dialogs", 100, 64.0, 0, {}, {}};
    Phase saves_{"saves", 100, 64.0, 0, {}, {}};
    QTemporaryDir folder_;
};

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    // Qt has taken its own options out.
    std::vector<int> counts;
    bool setText = false, endLive = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--set-text") == 0) {
            setText = true;
        } else if (std::strcmp(argv[a], "--end-live") == 0) {
            endLive = true;
        } else if (counts.size() < 3 && argv[a][0] >= '0' && argv[a][0] <= '9') {
            counts.push_back(std::atoi(argv[a]));
        } else {
            std::fprintf(stderr, "usage: memory_soak [CLICKS [DIALOGS [SAVES]]] [--set-text] [--end-live]\n");
            return 2;
        }
    }
    const int defaults[] = {40000, 500, 0};
    for (std::size_t c = counts.size(); c < 3; ++c)
        counts.push_back(defaults[c]);

    TForm1 form;
    Form1 = &form;
    form.show();
    std::printf("%s platform, %g device pixels per pixel; clicks %s\n", qPrintable(QGuiApplication::platformName()),
                form.devicePixelRatioF(), setText ? "with the fields' text set" : "after typing");
    Soak soak(form, counts[0], counts[1], counts[2], setText, endLive);
    soak.next();
    const int exitCode = application.exec();
    Form1 = nullptr;
    return exitCode != 0 ? exitCode : soak.flat ? 0 : 1;
}
