// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Editing the curve in the picture: the mouse and the keys turned into the
// document's steps (document/curve_document.h). PointEditor holds only what
// an interaction needs while it lasts; the texts, the picture and the
// history are the document's, the chosen point and what is told of it
// PointSelection's.
//
// With Show Control Points on, a press on a marker and a move drag its
// point: the document is shown the point list with that point's tokens
// rewritten (point_list_edit.h), plotted as a click on SPLINE would, at most
// once per frame of the screen. Releasing ends the drag as one step, Esc
// puts the point back. Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y reach the document's
// history while the area has the keys.
//
// The keyboard does the same while the area has the keys and the markers
// are shown: Alt+Right and Alt+Left select the next and the previous point,
// Home and End the first and the last (Tab keeps leaving the area); the
// arrows move the selected point one unit, with Shift ten; Insert adds a
// point after it, halfway to the next; Delete removes it; a double-click on
// a side of the control polygon adds a point there. Each is one step.
//
// An edit starts from the points drawn, the last plot's. Text typed into the
// fields since (or text that did not read) is replaced by text that reads to
// those points, keeping each token that still does; undo brings it back.
#pragma once

#include "editing/curve_history.h"
#include "editing/curve_state.h"

#include "plot/point_list_edit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <cstddef>
#include <optional>

class CurveDocument;
class PointSelection;
class QAction;
class QKeyEvent;
class QMouseEvent;
class TPaintBox;

class PointEditor : public QObject {
    Q_OBJECT

public:
    // Owned by area; the document and the selection outlive it.
    PointEditor(TPaintBox &area, CurveDocument &document, PointSelection &selection);

    // The document's history, which the actions below step through.
    const editing::CurveHistory &history() const;
    // The area's own Undo and Redo: their text names the step, and they are
    // disabled when there is none.
    QAction *undoAction() const { return undoAction_; }
    QAction *redoAction() const { return redoAction_; }
    bool isDragging() const { return drag_.has_value(); }
    // The point the keys act on, none before one is chosen.
    std::optional<std::size_t> selectedPoint() const;

signals:
    // An edit that was not made, and why, for the window to say.
    void refused(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Drag {
        std::size_t point;
        Unit1::PointTable table; // as drawn when the drag began
        QPoint pressPixel;
        QPoint startCentre;
        editing::CurveState before;
        Unit1::TablePoint shown;
        std::optional<Unit1::TablePoint> pending;
        std::optional<Unit1::PointListTexts> written;
    };

    // The actions' texts and states as the history now stands.
    void showHistory();
    bool press(const QMouseEvent &event);
    void move(const QMouseEvent &event);
    void hover(const QMouseEvent &event);
    void showPendingMove();
    void finishDrag();
    void cancelDrag();

    bool key(const QKeyEvent &event);
    void moveSelected(int dx, int dy);
    void insertAfterSelected();
    void insertOnSide(const QMouseEvent &event);
    // Inserts point at position at and selects it; at the limit, says so instead.
    void insertPoint(std::size_t at, Unit1::TablePoint point);
    void removeSelected();

    bool markersShown() const;
    QRect dragBounds() const;
    int frameInterval() const;
    void setCursorShape(std::optional<Qt::CursorShape> shape);

    TPaintBox &area_;
    CurveDocument &document_;
    PointSelection &selection_;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    std::optional<Drag> drag_;
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    bool cursorSet_ = false;
};
