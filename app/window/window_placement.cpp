// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/window_placement.h"

#include "window/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WindowPlacement::WindowPlacement(QWidget &window, const QRect &designed)
    : QObject(&window), window_(window), designed_(designed)
{
    // The layout gives the client area's place on the screen, frame excluded.
    window.setGeometry(designed);
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager activates a window it has framed.
    if (watched == &window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::ActivationChange))
        fitOnScreen();
    return false;
}

void WindowPlacement::fitOnScreen()
{
    QWindow *const handle = window_.windowHandle();
    if (placedWithFrame_ || !window_.isVisible() || !handle || !window_.screen())
        return;
    const QMargins frame = handle->frameMargins();
    // While the window manager reparents the window, Qt can work out
    // negative margins from a passing geometry: not the frame yet.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return;
    placedWithFrame_ = !frame.isNull();
    // From the designed place: while the window manager frames the window,
    // Qt can report a passing position.
    const QPoint place = clientPositionToFit(QRect(designed_.topLeft(), window_.size()), frame,
                                             window_.screen()->availableGeometry());
    // Placed by its client area, as at the start: a move of the frame's
    // corner would be read as the client's while Qt has not yet taken in the
    // frame, and the window would land a frame's width too far.
    if (place != window_.geometry().topLeft())
        window_.setGeometry(QRect(place, window_.size()));
}
