// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Editing the curve in the picture. With Show Control Points on, a press on
// a marker and a move drag its point: the fields get the point list with
// that point's tokens rewritten (point_list_edit.h), and the picture is
// plotted from that text as a click on SPLINE would, at most once per frame
// of the screen. Releasing ends the drag, Esc puts the point back. Each
// finished edit is one step of the area's undo stack, which Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y reach while the area has the keys.
//
// The keyboard does the same while the area has the keys and the markers
// are shown: Alt+Right and Alt+Left select the next and the previous point,
// Home and End the first and the last (Tab keeps leaving the area); the
// selected marker is ringed; the arrows move it one
// unit, with Shift ten; Insert adds a point after it, halfway to the next;
// Delete removes it. Each key is one undo step.
//
// An edit starts from the points drawn, the last plot's. Text typed into the
// fields since (or text that did not read) is replaced by text that reads to
// those points, keeping each token that still does; undo brings it back.
#pragma once

#include "window/point_edit_commands.h"

#include "plot/point_list_edit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <QUndoStack>

#include <cstddef>
#include <optional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QHelpEvent;
class QMouseEvent;
class TPaintBox;

class PointEditor : public QObject {
    Q_OBJECT

public:
    // Owned by area; the fields outlive it (the window owns all three).
    PointEditor(TPaintBox &area, QLineEdit &countField, QLineEdit &coordinatesField);

    const QUndoStack &undoStack() const { return undoStack_; }
    QAction *undoAction() const { return undoAction_; }
    QAction *redoAction() const { return redoAction_; }
    bool isDragging() const { return drag_.has_value(); }
    // The point the keys act on, none before one is chosen.
    std::optional<std::size_t> selectedPoint() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Drag {
        std::size_t point;
        Unit1::PointTable table; // as drawn when the drag began
        QPoint pressPixel;
        QPoint startCentre;
        PointListState before;
        Unit1::TablePoint shown;
        std::optional<Unit1::TablePoint> pending;
        std::optional<Unit1::PointListTexts> written;
    };

    bool press(const QMouseEvent &event);
    void move(const QMouseEvent &event);
    void hover(const QMouseEvent &event);
    void showPendingMove();
    void finishDrag();
    void cancelDrag();

    bool key(const QKeyEvent &event);
    void select(std::optional<std::size_t> point);
    void moveSelected(int dx, int dy);
    void insertAfterSelected();
    void insertOnSide(const QMouseEvent &event);
    // Inserts point at position at and selects it; at the limit, says so instead.
    void insertPoint(std::size_t at, Unit1::TablePoint point);
    void removeSelected();
    // Shows the edit's texts and makes it one undo step; false, with nothing
    // changed, when they do not fit the fields.
    bool commit(const QString &name, const PointListState &before, const Unit1::PointListTexts &after);
    bool fitsTheFields(const Unit1::PointListTexts &texts) const;
    void placeSelectionMark();
    // The picture's description, with the selected point after what was drawn.
    // Over a marker, the point's number and its coordinates as the list
    // holds them.
    bool showPointTip(const QHelpEvent &event);
    void describeSelection();

    // The fields get state's texts, and the picture is plotted from its own.
    void show(const PointListState &state);
    void plot(const Unit1::PointListTexts &texts);
    PointListState currentFields() const;
    QRect dragBounds() const;
    int frameInterval() const;
    void setCursorShape(std::optional<Qt::CursorShape> shape);

    TPaintBox &area_;
    QLineEdit &countField_;
    QLineEdit &coordinatesField_;
    QUndoStack undoStack_;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    std::optional<Drag> drag_;
    QTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    bool cursorSet_ = false;
    std::optional<std::size_t> selected_;
    QWidget *selectionMark_ = nullptr;
    QString selectionSentence_; // as added to the description
};
