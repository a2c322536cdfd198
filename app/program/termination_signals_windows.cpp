// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// On Windows a polite end (logging off, the taskbar's Close, taskkill without
// /F) arrives as WM_CLOSE, which the window takes as its close box. What is
// left is a console the program may have been given: Ctrl+C, Ctrl+Break or
// closing that console close the window too. A program of the GUI subsystem
// started from a console window is not attached to it, so there Ctrl+C
// reaches it no more than any other window's program.
#include "program/termination_signals.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <atomic>

#include <windows.h>

namespace {

// The console's handler runs on a thread of its own: it only posts the
// close, which the event loop carries out.
std::atomic<QWidget *> closing{nullptr};
std::atomic<bool> pending{false};

void closeOnTheGuiThread(QWidget *window)
{
    QMetaObject::invokeMethod(
        window, [guard = QPointer<QWidget>(window)] {
            if (guard)
                guard->close();
        },
        Qt::QueuedConnection);
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        pending = true;
        if (QWidget *window = closing.load())
            closeOnTheGuiThread(window);
        // A closed console ends the process once this returns: give the
        // window the few seconds Windows allows to close the usual way.
        if (event == CTRL_CLOSE_EVENT)
            Sleep(4000);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void catchTerminationSignals()
{
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void closeOnTerminationSignals(QWidget *window)
{
    closing = window;
    QObject::connect(window, &QObject::destroyed, [] { closing = nullptr; });
    if (pending)
        closeOnTheGuiThread(window);
}

void endOnTerminationSignals()
{
    // Ctrl+C in the console then ends the program as it ends any.
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

void keepRunningAtTheFileSizeLimit() {}
