// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The basis functions' panel: the figure the plotter draws
// (plot/basis_figure.h), shown at the panel's size, and the knots under it
// to move. It is given plain data (setFigure) and says what a person does;
// the window turns that into the document's steps.
//
// The mouse: a press on a knot's handle chooses it and drags it along,
// kept between its neighbours (and on a neighbour within a few pixels,
// where that makes an allowed repeated knot); a release ends the drag, Esc
// puts it back. A press elsewhere in the figure puts the construction's
// parameter there, and dragging moves it. The keys, while the panel has
// them: Alt+Right and Alt+Left choose the next and the previous knot, Home
// and End the first and the last; Right and Left move the chosen one by a
// tenth, with Shift by one; Ctrl+Right and Ctrl+Left move the
// construction's parameter by a hundredth of the range, with Shift a tenth.
// A closed curve's knots repeat with the points: a knot's copies a period
// away move with it.
#pragma once

#include "picture/plot_canvas.h"
#include "picture/screen_picture.h"

#include "plot/basis_figure.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class BasisPanel : public QWidget, private Unit1::TDrawingArea {
    Q_OBJECT

public:
    explicit BasisPanel(QWidget *parent = nullptr);

    // What to draw: the curve's kind with the knots it is drawn with, its
    // points' count, the chosen point and the construction's parameter.
    void setFigure(const Unit1::BasisFigure &figure);
    const Unit1::BasisFigure &figure() const { return figure_; }
    // The knots shown, as drawn: the kind's when they fit, else the ends' own.
    const std::vector<double> &knots() const { return knots_.u; }
    std::optional<std::size_t> chosenKnot() const { return chosenKnot_; }
    void chooseKnot(std::optional<std::size_t> j);
    bool isDragging() const { return drag_.has_value(); }

    // The picture as drawn, one device pixel per logical pixel.
    QImage picture() const;
    // Where knot j's handle is, in the panel's pixels.
    QRect knotHandleRect(std::size_t j) const;
    // The pixel column of a parameter, and back.
    double pixelOf(double u) const;

    QSize sizeHint() const override { return {770, 240}; }

signals:
    // A drag's knots, at each move: shown, not yet a step.
    void knotsDragged(const std::vector<double> &knots);
    // The drag ended where it stands (knot j was moved), or was put back.
    void knotDragFinished(std::size_t j);
    void knotDragCancelled();
    // A key moved knot j: one step.
    void knotsStepped(std::size_t j, const std::vector<double> &knots);
    // The construction's parameter, put or moved here.
    void constructionMoved(double at);
    void chosenKnotChanged();
    // Closed or hidden itself (not with the window it is in).
    void hidden();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::int32_t Width() const override { return canvas_.size().width(); }
    std::int32_t Height() const override { return canvas_.size().height(); }
    Unit1::TCanvas &Canvas() override { return canvas_; }

    void redraw();
    void describe();
    // Knot j moved to u with its copies, kept in order; none when that
    // would make knots the curve cannot have.
    std::optional<std::vector<double>> movedKnots(std::size_t j, double u) const;
    std::optional<std::size_t> handleAt(QPoint pixel) const;
    void moveConstruction(double at);

    struct Drag {
        std::size_t knot;
        std::vector<double> before;
    };

    Unit1::BasisFigure figure_;
    Unit1::CurveKnots knots_;
    Unit1::BasisLayout layout_;
    PlotCanvas canvas_;
    // What the screen shows of it: a drag's frame repaints what changed.
    ScreenPicture screen_;
    std::optional<std::size_t> chosenKnot_;
    std::optional<Drag> drag_;
    bool placingConstruction_ = false;
};
