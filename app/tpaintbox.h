// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing area. It owns its picture (a RasterCanvas), which the plotter
// draws on as its canvas; the picture survives being covered, exposed and
// resized. After a click it asks for one update of what the canvas changed,
// and its paint event copies the exposed part of the picture to the window.
//
// On a screen of more than one device pixel per pixel the window shows a
// second picture at the screen's resolution, which follows the first: the
// same calls drawn finer, made again from the first when the ratio changes.
#pragma once

#include "raster_canvas.h"

#include "plot/canvas.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;

class TPaintBox : public QWidget, public Unit1::TDrawingArea {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::int32_t Width() const override { return width(); }
    std::int32_t Height() const override { return height(); }
    Unit1::TCanvas &Canvas() override;

    // A copy of the picture as it stands, the widget's size.
    QImage picture() const { return canvas_.snapshot(); }
    const RasterCanvas &canvas() const { return canvas_; }
    // The picture as the window last showed it: the canvas itself at one
    // device pixel per pixel, else the one at the screen's resolution.
    const RasterCanvas &shownPicture() const { return screenPicture_ ? *screenPicture_ : canvas_; }

    // Asks for a repaint of what the canvas changed since the last time.
    void showChanges();

    // Copy Picture and Save Picture As..., offered by the context menu; the
    // window gives the second its Ctrl+S.
    QAction *copyAction() const { return copyAction_; }
    QAction *saveAction() const { return saveAction_; }
    // Show Control Points, a check item, off at start.
    QAction *controlPointsAction() const { return controlPointsAction_; }

    // Marks each point (in input units) with a small square and joins them
    // in order with a thin grey polygon; drawn before the curve, beneath it.
    void drawControlPoints(const std::vector<QPointF> &points);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRgb backgroundColor() const;
    // The picture to paint at that many device pixels per pixel, up to date.
    const RasterCanvas &pictureAt(double ratio);

    RasterCanvas canvas_;
    std::unique_ptr<RasterCanvas> screenPicture_;
    double screenRatio_ = 1.0;
    QAction *copyAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *controlPointsAction_ = nullptr;
};
