// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/point_editor.h"

#include "program/error_message.h"
#include "program/tapplication.h"
#include "window/picture_description.h"
#include "window/point_dragging.h"
#include "window/tpaintbox.h"

#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QPoint pixelOf(const QMouseEvent &event)
{
    // The pixel under the pointer, which at a fractional ratio may lie
    // between two of the area's.
    const QPointF position = event.position();
    return {int(std::floor(position.x())), int(std::floor(position.y()))};
}

} // namespace

PointEditor::PointEditor(TPaintBox &area, QLineEdit &countField, QLineEdit &coordinatesField)
    : QObject(&area), area_(area), countField_(countField), coordinatesField_(coordinatesField)
{
    area_.installEventFilter(this);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &PointEditor::showPendingMove);
    sinceFrame_.start();

    // The open hand over a marker needs the moves without a button, which
    // the area gets only while the markers are shown.
    connect(area_.controlPointsAction(), &QAction::toggled, this, [this](bool shown) {
        area_.setMouseTracking(shown);
        if (!shown)
            setCursorShape(std::nullopt);
    });

    // The area's own: in a field, Ctrl+Z is the field's.
    undoAction_ = new QAction(QStringLiteral("&Undo"), &area_);
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = new QAction(QStringLiteral("&Redo"), &area_);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        area_.addAction(action);
    }
    connect(&undoStack_, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&undoStack_, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    // Not in the middle of a drag: the step being made is not on the stack yet.
    connect(undoAction_, &QAction::triggered, this, [this] {
        if (!drag_)
            undoStack_.undo();
    });
    connect(redoAction_, &QAction::triggered, this, [this] {
        if (!drag_)
            undoStack_.redo();
    });
}

bool PointEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (drag_)
            return true;
        return press(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseMove:
        if (drag_) {
            move(static_cast<const QMouseEvent &>(*event));
            return true;
        }
        hover(static_cast<const QMouseEvent &>(*event));
        return false;
    case QEvent::MouseButtonRelease:
        if (drag_ && static_cast<const QMouseEvent &>(*event).button() == Qt::LeftButton) {
            finishDrag();
            return true;
        }
        return bool(drag_);
    case QEvent::KeyPress:
        if (drag_) {
            // During a drag the keys do nothing but Esc.
            if (static_cast<const QKeyEvent &>(*event).key() == Qt::Key_Escape)
                cancelDrag();
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        return bool(drag_);
    case QEvent::Resize:
    case QEvent::FocusOut:
    case QEvent::Hide:
        // The drag ends where it stands.
        if (drag_)
            finishDrag();
        return false;
    case QEvent::Leave:
        if (!drag_)
            setCursorShape(std::nullopt);
        return false;
    default:
        return false;
    }
}

bool PointEditor::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton || !area_.controlPointsAction()->isChecked())
        return false;
    Unit1::PointTable table = Unit1::lastPlotPoints();
    const QPoint pixel = pixelOf(event);
    const std::optional<std::size_t> hit = markerAt(table, pixel, QSize(area_.Width(), area_.Height()));
    if (!hit)
        return false;
    const std::optional<Unit1::CanvasPoint> centre = Unit1::markerCentre(table[*hit].x, table[*hit].y);
    PointListState before = currentFields();
    try {
        before.plotted = Unit1::textsReadingTo(before.fields, table, Unit1::DefaultFormatSettings);
    } catch (const Unit1::Exception &) {
        // Points that cannot all be written under the locale: nothing to drag.
        return false;
    }
    const Unit1::TablePoint shown = table[*hit];
    drag_ = Drag{*hit, std::move(table), pixel, QPoint(centre->x, centre->y), std::move(before), shown, {}, {}};
    setCursorShape(Qt::ClosedHandCursor);
    return true;
}

void PointEditor::move(const QMouseEvent &event)
{
    // A release that never came (the grab was lost) ends the drag.
    if (!(event.buttons() & Qt::LeftButton) || !area_.controlPointsAction()->isChecked()) {
        finishDrag();
        return;
    }
    Drag &drag = *drag_;
    const QPoint target = drag.startCentre + (pixelOf(event) - drag.pressPixel);
    Unit1::TablePoint to = draggedTo(target, dragBounds(), Unit1::DefaultFormatSettings);
    // An axis the pointer has not moved along keeps its value as typed.
    const Unit1::TablePoint &start = drag.table[drag.point];
    if (target.x() == drag.startCentre.x())
        to.x = start.x;
    if (target.y() == drag.startCentre.y())
        to.y = start.y;
    if (to == drag.pending.value_or(drag.shown))
        return;
    drag.pending = to;
    if (!frameTimer_.isActive())
        frameTimer_.start(std::max(0, frameInterval() - int(sinceFrame_.elapsed())));
}

void PointEditor::hover(const QMouseEvent &event)
{
    if (event.buttons() != Qt::NoButton || !area_.controlPointsAction()->isChecked())
        return;
    const bool onMarker = markerAt(Unit1::lastPlotPoints(), pixelOf(event), QSize(area_.Width(), area_.Height()))
                              .has_value();
    setCursorShape(onMarker ? std::optional(Qt::OpenHandCursor) : std::nullopt);
}

void PointEditor::showPendingMove()
{
    if (!drag_ || !drag_->pending)
        return;
    Drag &drag = *drag_;
    const Unit1::TablePoint to = *std::exchange(drag.pending, std::nullopt);
    Unit1::PointListTexts texts;
    try {
        texts = Unit1::movePoint(drag.before.fields, drag.table, drag.point, to, Unit1::DefaultFormatSettings);
    } catch (const Unit1::Exception &) {
        // draggedTo gives only values that can be written; should one not
        // be, the point stays where it is shown.
        return;
    }
    drag.shown = to;
    drag.written = texts;
    show({texts, texts});
    sinceFrame_.restart();
}

void PointEditor::finishDrag()
{
    frameTimer_.stop();
    showPendingMove();
    Drag drag = *std::exchange(drag_, std::nullopt);
    setCursorShape(area_.controlPointsAction()->isChecked() ? std::optional(Qt::OpenHandCursor) : std::nullopt);
    if (!drag.written)
        return;
    const PointListState after{*drag.written, *drag.written};
    if (after == drag.before)
        return;
    undoStack_.push(new PointEditCommand(QStringLiteral("Move Point %1").arg(drag.point + 1), drag.before, after,
                                         [this](const PointListState &state) { show(state); }));
}

void PointEditor::cancelDrag()
{
    frameTimer_.stop();
    const Drag drag = *std::exchange(drag_, std::nullopt);
    setCursorShape(Qt::OpenHandCursor);
    if (drag.written)
        show(drag.before);
}

void PointEditor::show(const PointListState &state)
{
    countField_.setText(QString::fromStdString(state.fields.count));
    coordinatesField_.setText(QString::fromStdString(state.fields.coordinates));
    TApplication::instance()->deliver([this, &state] { plot(state.plotted); });
}

void PointEditor::plot(const Unit1::PointListTexts &texts)
{
    area_.followSize();
    const auto showChanges = qScopeGuard([this] { area_.showChanges(); });
    try {
        Unit1::Button1Click(area_, texts.count, texts.coordinates);
    } catch (const Unit1::EMathError &error) {
        // The curve stops where it leaves the canvas's range, as SPLINE's
        // does; a dialog at every step would end the drag, so the
        // description alone says why.
        area_.setAccessibleDescription(failedPictureDescription(errorMessageOf(error).text));
        return;
    }
    area_.setAccessibleDescription(drawnPictureDescription(Unit1::pointCount));
}

PointListState PointEditor::currentFields() const
{
    const Unit1::PointListTexts fields{countField_.text().toStdString(), coordinatesField_.text().toStdString()};
    return {fields, fields};
}

QRect PointEditor::dragBounds() const
{
    // The area as the window shows it: it may reach beyond the window's edge.
    const QWidget *window = area_.window();
    const QRect inWindow(area_.mapFrom(window, QPoint(0, 0)), window->size());
    return QRect(0, 0, area_.Width(), area_.Height()) & area_.rect() & inWindow;
}

int PointEditor::frameInterval() const
{
    const QScreen *screen = area_.screen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    return int(std::lround(1000.0 / (rate >= 1.0 && rate <= 1000.0 ? rate : 60.0)));
}

void PointEditor::setCursorShape(std::optional<Qt::CursorShape> shape)
{
    if (shape) {
        area_.setCursor(*shape);
        cursorSet_ = true;
    } else if (cursorSet_) {
        area_.unsetCursor();
        cursorSet_ = false;
    }
}
