// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing area. It hands the plotter its canvas (PlotCanvas), which
// keeps the picture of record, the screen's picture when the screen has
// another device pixel ratio, and the drawing record; the pictures survive
// being covered, exposed and resized. After a click it asks Qt to repaint
// the logical pixels whose colour changed, and its paint event copies the
// exposed part of the screen's picture to the window.
#pragma once

#include "picture/plot_canvas.h"

#include "plot/canvas.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <vector>

class QAction;

class TPaintBox : public QWidget, public Unit1::TDrawingArea {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::int32_t Width() const override { return width(); }
    std::int32_t Height() const override { return height(); }
    Unit1::TCanvas &Canvas() override;

    // The picture as it stands, one device pixel per logical pixel: what is
    // copied and saved.
    QImage picture() const { return canvas_.pictureOfRecord().image(); }
    // What the drawing is made of since the last clear, for the SVG.
    const DrawingRecord &drawingRecord() const { return canvas_.record(); }
    // The picture the window was last painted from, at its device pixel ratio.
    QImage shownPicture() const;

    // Asks for a repaint of what changed since the last time.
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

    PlotCanvas canvas_;
    QAction *copyAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *controlPointsAction_ = nullptr;
};
