// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/point_editor.h"

#include "document/curve_document.h"
#include "editing/step_names.h"
#include "window/point_dragging.h"
#include "window/point_selection.h"
#include "window/tpaintbox.h"

#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/knot_vector.h"
#include "plot/unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QPoint pixelOf(const QMouseEvent &event)
{
    // The pixel under the pointer, which at a fractional ratio may lie
    // between two of the area's.
    // Far beyond any screen, so that the offsets worked out from it stay in int.
    const QPointF position = event.position();
    const auto pixel = [](double at) { return int(std::clamp(std::floor(at), -1e8, 1e8)); };
    return {pixel(position.x()), pixel(position.y())};
}

// The values whose markers lie inside bounds: x in fifths of a unit where
// the locale types them, else like y in whole units.
struct UnitBounds {
    double left, right, top, bottom;
};

UnitBounds unitBounds(const QRect &bounds)
{
    const bool fifths = Unit1::fractionsReadBack(Unit1::DefaultFormatSettings);
    const double scale = Unit1::plotScale;
    const double left = fifths ? bounds.left() / scale : std::ceil(bounds.left() / scale);
    const double right = fifths ? bounds.right() / scale : std::floor(bounds.right() / scale);
    const double top = std::ceil(bounds.top() / scale), bottom = std::floor(bounds.bottom() / scale);
    // An area narrower than a unit holds none: its first edge is taken.
    return {left, std::max(left, right), top, std::max(top, bottom)};
}

// Whole units nearest to value, or fifths of a unit (one pixel) where x can
// be typed with them.
double onGrid(double value, bool fifths)
{
    return fifths ? std::round(value * Unit1::plotScale) / Unit1::plotScale : std::round(value);
}

// A step's name as the actions show it, the page's too.
QString stepText(editing::StepKind kind, std::size_t number)
{
    return QString::fromStdString(editing::stepName(kind, number));
}

} // namespace

PointEditor::PointEditor(TPaintBox &area, CurveDocument &document, PointSelection &selection)
    : QObject(&area), area_(area), document_(document), selection_(selection)
{
    area_.installEventFilter(this);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &PointEditor::showPendingMove);
    sinceFrame_.start();

    // The open hand over a marker needs the moves without a button, which
    // the area gets only while the markers are shown.
    connect(&document_, &CurveDocument::optionsChanged, this, [this] {
        area_.setMouseTracking(markersShown());
        if (!markersShown())
            setCursorShape(std::nullopt);
    });

    // The area's own: in a field, Ctrl+Z is the field's. Not in the middle
    // of a drag, whose step is not in the history yet; and through the
    // document, which first makes a step of text typed since.
    undoAction_ = new QAction(&area_);
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = new QAction(&area_);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    showHistory();
    connect(&document_, &CurveDocument::historyChanged, this, &PointEditor::showHistory);
    connect(undoAction_, &QAction::triggered, this, [this] {
        if (!drag_)
            document_.undo();
    });
    connect(redoAction_, &QAction::triggered, this, [this] {
        if (!drag_)
            document_.redo();
    });
    for (QAction *action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        area_.addAction(action);
    }
}

const editing::CurveHistory &PointEditor::history() const
{
    return document_.history();
}

void PointEditor::showHistory()
{
    // The words and the step's name, or the word alone when there is none;
    // off when there is none.
    const editing::CurveHistory &steps = document_.history();
    const auto named = [](const QString &word, const std::string &name) {
        return name.empty() ? word : word + u' ' + QString::fromStdString(name);
    };
    undoAction_->setText(named(QStringLiteral("Undo"), steps.undoText()));
    undoAction_->setEnabled(steps.canUndo());
    redoAction_->setText(named(QStringLiteral("Redo"), steps.redoText()));
    redoAction_->setEnabled(steps.canRedo());
}

bool PointEditor::markersShown() const
{
    return document_.options().controlPointsShown;
}

bool PointEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (drag_)
            return true;
        return press(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseButtonDblClick:
        if (drag_)
            return true;
        if (press(static_cast<const QMouseEvent &>(*event)))
            return true;
        insertOnSide(static_cast<const QMouseEvent &>(*event));
        return false;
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
        return key(static_cast<const QKeyEvent &>(*event));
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
    case QEvent::ToolTip:
        // No tip while a marker is held.
        return bool(drag_);
    default:
        return false;
    }
}

bool PointEditor::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton || !markersShown())
        return false;
    Unit1::PointTable table = document_.drawnPoints();
    const QPoint pixel = pixelOf(event);
    const std::optional<std::size_t> hit = markerAt(table, pixel, QSize(area_.Width(), area_.Height()));
    if (!hit)
        return false;
    const std::optional<Unit1::CanvasPoint> centre = Unit1::markerCentre(table[*hit].x, table[*hit].y);
    CurveState before = document_.state();
    try {
        Unit1::textsReadingTo(before.fields, table, Unit1::DefaultFormatSettings);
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
    if (!(event.buttons() & Qt::LeftButton) || !markersShown()) {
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
        frameTimer_.start(int(std::max<qint64>(0, frameInterval() - sinceFrame_.elapsed())));
}

void PointEditor::hover(const QMouseEvent &event)
{
    if (event.buttons() != Qt::NoButton || !markersShown())
        return;
    const bool onMarker = markerAt(document_.drawnPoints(), pixelOf(event), QSize(area_.Width(), area_.Height()))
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
    if (!document_.fitsTheFields(texts))
        return;
    drag.shown = to;
    drag.written = texts;
    document_.setState({texts, texts, document_.knots()});
    sinceFrame_.restart();
}

void PointEditor::finishDrag()
{
    frameTimer_.stop();
    showPendingMove();
    Drag drag = *std::exchange(drag_, std::nullopt);
    setCursorShape(markersShown() ? std::optional(Qt::OpenHandCursor) : std::nullopt);
    if (!drag.written)
        return;
    selection_.select(drag.point);
    document_.record(stepText(editing::StepKind::movePoint, drag.point + 1), drag.before);
}

std::optional<std::size_t> PointEditor::selectedPoint() const
{
    return selection_.selected();
}

bool PointEditor::key(const QKeyEvent &event)
{
    if (!markersShown())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const std::size_t count = document_.drawnPoints().size();
    const std::optional<std::size_t> selected = selectedPoint();
    if (modifiers == Qt::AltModifier && (event.key() == Qt::Key_Right || event.key() == Qt::Key_Left)) {
        if (count == 0)
            return true;
        const bool next = event.key() == Qt::Key_Right;
        if (!selected)
            selection_.select(next ? 0 : count - 1);
        else
            selection_.select(next ? (*selected + 1) % count : (*selected + count - 1) % count);
        return true;
    }
    if (modifiers == Qt::NoModifier && (event.key() == Qt::Key_Home || event.key() == Qt::Key_End)) {
        if (count > 0)
            selection_.select(event.key() == Qt::Key_Home ? 0 : count - 1);
        return true;
    }
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    const int step = modifiers == Qt::ShiftModifier ? 10 : 1;
    switch (event.key()) {
    case Qt::Key_Left: moveSelected(-step, 0); return true;
    case Qt::Key_Right: moveSelected(step, 0); return true;
    case Qt::Key_Up: moveSelected(0, -step); return true;
    case Qt::Key_Down: moveSelected(0, step); return true;
    case Qt::Key_Insert:
        if (modifiers != Qt::NoModifier)
            return false;
        insertAfterSelected();
        return true;
    case Qt::Key_Delete:
        if (modifiers != Qt::NoModifier)
            return false;
        removeSelected();
        return true;
    default:
        return false;
    }
}

void PointEditor::moveSelected(int dx, int dy)
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = document_.drawnPoints();
    const Unit1::TablePoint from = table[*p];
    // Kept inside the area as a drag is, but never pulled in from outside.
    const UnitBounds bounds = unitBounds(dragBounds());
    const auto keep = [](double value, double step, double low, double high) {
        const double moved = value + step;
        if (step < 0 && moved < low)
            return std::min(value, std::max(moved, low));
        if (step > 0 && moved > high)
            return std::max(value, std::min(moved, high));
        return moved;
    };
    const Unit1::TablePoint to{keep(from.x, dx, bounds.left, bounds.right), keep(from.y, dy, bounds.top, bounds.bottom)};
    if (to == from)
        return;
    try {
        document_.edit(stepText(editing::StepKind::movePoint, *p + 1),
                       Unit1::movePoint(document_.fields(), table, *p, to, Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &) {
        // A value that cannot be written (a y beyond 32 bits): the point stays.
    }
}

void PointEditor::insertAfterSelected()
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = document_.drawnPoints();
    // Halfway to the next point; after the last, as far on as the one before it lies back.
    const Unit1::TablePoint &at = table[*p];
    Unit1::TablePoint beside{at.x + 10, at.y};
    if (*p + 1 < table.size())
        beside = {(at.x + table[*p + 1].x) / 2, (at.y + table[*p + 1].y) / 2};
    else if (*p > 0)
        beside = {2 * at.x - table[*p - 1].x, 2 * at.y - table[*p - 1].y};
    const UnitBounds bounds = unitBounds(dragBounds());
    const bool fifths = Unit1::fractionsReadBack(Unit1::DefaultFormatSettings);
    insertPoint(*p + 1, {std::clamp(onGrid(beside.x, fifths), bounds.left, bounds.right),
                         std::clamp(std::round(beside.y), bounds.top, bounds.bottom)});
}

void PointEditor::insertOnSide(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton || !markersShown())
        return;
    const QPoint pixel = pixelOf(event);
    const std::optional<std::size_t> side = sideAt(document_.drawnPoints(), pixel);
    if (side)
        insertPoint(*side + 1, draggedTo(pixel, dragBounds(), Unit1::DefaultFormatSettings));
}

void PointEditor::insertPoint(std::size_t at, Unit1::TablePoint point)
{
    const Unit1::PointTable table = document_.drawnPoints();
    if (table.size() >= std::size_t(Unit1::maxPoints)) {
        emit refused(QStringLiteral("%1 points are the most that can be plotted: no point was added.")
                         .arg(Unit1::maxPoints));
        return;
    }
    try {
        // Knots set by a person gain one where the point goes.
        const std::vector<double> knots = Unit1::knotsWithPointInserted(
            document_.drawnOptions().kind, std::int32_t(table.size()), std::int32_t(at));
        if (!document_.edit(stepText(editing::StepKind::insertPoint, at + 1),
                            Unit1::insertPoint(document_.fields(), table, at, point, Unit1::DefaultFormatSettings),
                            knots))
            return;
    } catch (const Unit1::Exception &) {
        return;
    }
    selection_.select(at);
}

void PointEditor::removeSelected()
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = document_.drawnPoints();
    try {
        const std::vector<double> knots = Unit1::knotsWithPointRemoved(
            document_.drawnOptions().kind, std::int32_t(table.size()), std::int32_t(*p));
        if (!document_.edit(stepText(editing::StepKind::deletePoint, *p + 1),
                            Unit1::removePoint(document_.fields(), table, *p, Unit1::DefaultFormatSettings), knots))
            return;
    } catch (const Unit1::Exception &) {
        return;
    }
    // The one that took its place, or the one before the last.
    const std::size_t left = table.size() - 1;
    selection_.select(left == 0 ? std::nullopt : std::optional(std::min(*p, left - 1)));
}

void PointEditor::cancelDrag()
{
    frameTimer_.stop();
    const Drag drag = *std::exchange(drag_, std::nullopt);
    setCursorShape(Qt::OpenHandCursor);
    if (drag.written)
        document_.setState(drag.before);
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
