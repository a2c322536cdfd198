// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Puts a window's client area where its layout says and, on a screen too
// small for the window there, moves it up and left just enough
// (clientPositionToFit). It does so again on every show, move and activation
// until the window manager has told the window's frame, then never, so that
// it never fights the user's own moves.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

class WindowPlacement : public QObject {
public:
    // Places the window now and watches it; owned by the window.
    WindowPlacement(QWidget &window, const QRect &designed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitOnScreen();

    QWidget &window_;
    const QRect designed_;
    bool placedWithFrame_ = false;
};
