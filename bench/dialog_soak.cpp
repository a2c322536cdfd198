// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Memory across many error dialogs: alternating good and bad clicks on the
// real window, OK on every dialog, with the resident size and the live heap
// printed after 100 dialogs and at the end. Further dialogs must not grow
// either figure.
//   dialog_soak [DIALOGS]        (10000 unless told; any Qt platform)
#include "window/tapplication.h"
#include "window/tform1.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

long residentKiB()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapKiB()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

void report(int dialogs)
{
    std::printf("after %6d dialogs: RSS %7ld KiB, heap %7ld KiB\n", dialogs, residentKiB(), heapKiB());
    std::fflush(stdout);
}

// Presses OK once the dialog is on the screen and painted, as a person would.
void answerOkWhenTheDialogShows()
{
    QTimer::singleShot(1, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            answerOkWhenTheDialogShows();
            return;
        }
        box->repaint();
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const int dialogs = argc > 1 ? std::atoi(argv[1]) : 10000;
    TForm1 form;
    Form1 = &form;
    form.show();

    QTimer::singleShot(0, [&] {
        form.Edit1->setText(QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"));
        for (int shown = 0; shown < dialogs;) {
            // A good click, then a bad one that brings up the dialog.
            form.Edit2->setText(QStringLiteral("4"));
            form.Button1->click();
            form.Edit2->setText(QStringLiteral("x"));
            answerOkWhenTheDialogShows();
            form.Button1->click();
            ++shown;
            QCoreApplication::processEvents();
            if (shown == 100 || shown == dialogs)
                report(shown);
        }
        QCoreApplication::quit();
    });
    return application.exec();
}
