// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// Where a window's client area goes so that the window, frame included, fits
// the screen's available area: moved up and left just enough, never past the
// top-left corner (the title bar stays within reach), and left exactly where
// it is when it fits.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <algorithm>

inline QPoint clientPositionToFit(const QRect &client, const QMargins &frame, const QRect &available)
{
    QRect outer = client.marginsAdded(frame);
    outer.translate(std::min(0, available.right() - outer.right()), std::min(0, available.bottom() - outer.bottom()));
    if (outer.left() < available.left() && client.marginsAdded(frame).left() >= available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top() && client.marginsAdded(frame).top() >= available.top())
        outer.moveTop(available.top());
    return outer.topLeft() + QPoint(frame.left(), frame.top());
}
