// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/point_editor.h"

#include "program/error_message.h"
#include "program/tapplication.h"
#include "window/picture_description.h"
#include "window/point_dragging.h"
#include "window/tpaintbox.h"

#include "plot/drawing_styles.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPainter>
#include <QScopeGuard>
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

// A ring around the selected point's marker, over the picture: the picture
// itself stays what SPLINE draws.
class SelectionMark : public QWidget {
public:
    explicit SelectionMark(QWidget *area) : QWidget(area)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Two pixels clear of the marker, two pixels thick.
    static constexpr int reach = Unit1::markerReach + 4;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        const QRegion ring = QRegion(rect()) - QRegion(rect().adjusted(2, 2, -2, -2));
        for (const QRect &part : ring)
            painter.drawRect(part);
    }
};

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

} // namespace

PointEditor::PointEditor(TPaintBox &area, QLineEdit &countField, QLineEdit &coordinatesField)
    : QObject(&area), area_(area), countField_(countField), coordinatesField_(coordinatesField)
{
    selectionMark_ = new SelectionMark(&area_);
    area_.installEventFilter(this);
    // Enough to go back a long way, bounded so that a long session of key
    // moves cannot grow without end.
    undoStack_.setUndoLimit(1000);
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
        placeSelectionMark();
        describeSelection();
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
    case QEvent::FocusIn:
        placeSelectionMark();
        return false;
    case QEvent::ContextMenu:
        return bool(drag_);
    case QEvent::Resize:
    case QEvent::FocusOut:
    case QEvent::Hide:
        // The drag ends where it stands.
        if (drag_)
            finishDrag();
        placeSelectionMark();
        return false;
    case QEvent::Leave:
        if (!drag_)
            setCursorShape(std::nullopt);
        return false;
    case QEvent::ToolTip:
        return showPointTip(static_cast<const QHelpEvent &>(*event));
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
        frameTimer_.start(int(std::max<qint64>(0, frameInterval() - sinceFrame_.elapsed())));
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
    if (!fitsTheFields(texts))
        return;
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
    select(drag.point);
    const PointListState after{*drag.written, *drag.written};
    if (after == drag.before)
        return;
    undoStack_.push(new PointEditCommand(QStringLiteral("Move Point %1").arg(drag.point + 1), drag.before, after,
                                         [this](const PointListState &state) { show(state); }));
}

std::optional<std::size_t> PointEditor::selectedPoint() const
{
    // A plot since may have read fewer points.
    if (selected_ && *selected_ < Unit1::lastPlotPoints().size())
        return selected_;
    return std::nullopt;
}

bool PointEditor::key(const QKeyEvent &event)
{
    if (!area_.controlPointsAction()->isChecked())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const std::size_t count = Unit1::lastPlotPoints().size();
    const std::optional<std::size_t> selected = selectedPoint();
    if (modifiers == Qt::AltModifier && (event.key() == Qt::Key_Right || event.key() == Qt::Key_Left)) {
        if (count == 0)
            return true;
        const bool next = event.key() == Qt::Key_Right;
        if (!selected)
            select(next ? 0 : count - 1);
        else
            select(next ? (*selected + 1) % count : (*selected + count - 1) % count);
        return true;
    }
    if (modifiers == Qt::NoModifier && (event.key() == Qt::Key_Home || event.key() == Qt::Key_End)) {
        if (count > 0)
            select(event.key() == Qt::Key_Home ? 0 : count - 1);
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

void PointEditor::select(std::optional<std::size_t> point)
{
    selected_ = point;
    placeSelectionMark();
    describeSelection();
}

bool PointEditor::showPointTip(const QHelpEvent &event)
{
    if (drag_ || !area_.controlPointsAction()->isChecked())
        return false;
    const Unit1::PointTable points = Unit1::lastPlotPoints();
    const std::optional<std::size_t> p = markerAt(points, event.pos(), QSize(area_.Width(), area_.Height()));
    if (!p) {
        QToolTip::hideText();
        return true;
    }
    // As the list holds them, when it still reads to what is drawn; else the
    // values drawn, as an edit would write them.
    const Unit1::PointListTexts fields{countField_.text().toStdString(), coordinatesField_.text().toStdString()};
    QString x, y;
    const auto tokens = Unit1::pointTokens(fields.coordinates, *p);
    if (tokens && Unit1::readPointList(fields, Unit1::DefaultFormatSettings) == points) {
        x = QString::fromStdString(tokens->first);
        y = QString::fromStdString(tokens->second);
    } else {
        x = QString::fromStdString(Unit1::xText(points[*p].x, Unit1::DefaultFormatSettings).value_or("?"));
        y = QString::number(points[*p].y, 'f', 0);
    }
    QToolTip::showText(event.globalPos(), QStringLiteral("Point %1: %2, %3").arg(*p + 1).arg(x, y), &area_);
    return true;
}

void PointEditor::describeSelection()
{
    QString description = area_.accessibleDescription();
    if (!selectionSentence_.isEmpty() && description.endsWith(selectionSentence_))
        description.chop(selectionSentence_.size());
    selectionSentence_.clear();
    const std::optional<std::size_t> p = selectedPoint();
    if (p && area_.controlPointsAction()->isChecked()) {
        const Unit1::PointTable points = Unit1::lastPlotPoints();
        const Unit1::TablePoint &point = points[*p];
        const std::optional<std::string> x = Unit1::xText(point.x, Unit1::DefaultFormatSettings);
        selectionSentence_ = QLatin1Char(' ') +
                             selectedPointDescription(*p, points.size(), QString::fromStdString(x.value_or("?")),
                                                      QString::number(point.y, 'f', 0));
    }
    // Unchanged, a screen reader is told nothing.
    if (description + selectionSentence_ != area_.accessibleDescription())
        area_.setAccessibleDescription(description + selectionSentence_);
}

void PointEditor::moveSelected(int dx, int dy)
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = Unit1::lastPlotPoints();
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
    const PointListState before = currentFields();
    try {
        commit(QStringLiteral("Move Point %1").arg(*p + 1), before,
               Unit1::movePoint(before.fields, table, *p, to, Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &) {
        // A value that cannot be written (a y beyond 32 bits): the point stays.
    }
}

void PointEditor::insertAfterSelected()
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = Unit1::lastPlotPoints();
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
    if (event.button() != Qt::LeftButton || !area_.controlPointsAction()->isChecked())
        return;
    const QPoint pixel = pixelOf(event);
    const std::optional<std::size_t> side = sideAt(Unit1::lastPlotPoints(), pixel);
    if (side)
        insertPoint(*side + 1, draggedTo(pixel, dragBounds(), Unit1::DefaultFormatSettings));
}

void PointEditor::insertPoint(std::size_t at, Unit1::TablePoint point)
{
    const Unit1::PointTable table = Unit1::lastPlotPoints();
    if (table.size() >= std::size_t(Unit1::maxPoints)) {
        QMessageBox::information(area_.window(), TApplication::instance()->title(),
                                 QStringLiteral("%1 points are the most that can be plotted: no point was added.")
                                     .arg(Unit1::maxPoints));
        return;
    }
    const PointListState before = currentFields();
    try {
        if (!commit(QStringLiteral("Insert Point %1").arg(at + 1), before,
                    Unit1::insertPoint(before.fields, table, at, point, Unit1::DefaultFormatSettings)))
            return;
    } catch (const Unit1::Exception &) {
        return;
    }
    select(at);
}

void PointEditor::removeSelected()
{
    const std::optional<std::size_t> p = selectedPoint();
    if (!p)
        return;
    const Unit1::PointTable table = Unit1::lastPlotPoints();
    const PointListState before = currentFields();
    try {
        if (!commit(QStringLiteral("Delete Point %1").arg(*p + 1), before,
                    Unit1::removePoint(before.fields, table, *p, Unit1::DefaultFormatSettings)))
            return;
    } catch (const Unit1::Exception &) {
        return;
    }
    // The one that took its place, or the one before the last.
    const std::size_t left = table.size() - 1;
    select(left == 0 ? std::nullopt : std::optional(std::min(*p, left - 1)));
}

bool PointEditor::fitsTheFields(const Unit1::PointListTexts &texts) const
{
    // A field cuts a longer text short, and then it would not read back.
    return QString::fromStdString(texts.count).size() <= countField_.maxLength() &&
           QString::fromStdString(texts.coordinates).size() <= coordinatesField_.maxLength();
}

bool PointEditor::commit(const QString &name, const PointListState &before, const Unit1::PointListTexts &after)
{
    if (!fitsTheFields(after))
        return false;
    const PointListState state{after, after};
    show(state);
    if (state != before)
        undoStack_.push(new PointEditCommand(name, before, state, [this](const PointListState &shown) { show(shown); }));
    return true;
}

void PointEditor::placeSelectionMark()
{
    const std::optional<std::size_t> p = selectedPoint();
    std::optional<Unit1::CanvasPoint> centre;
    if (p && area_.hasFocus() && area_.controlPointsAction()->isChecked()) {
        const Unit1::TablePoint point = Unit1::lastPlotPoints()[*p];
        centre = Unit1::markerCentre(point.x, point.y);
    }
    if (!centre || std::abs(std::int64_t{centre->x}) > 1'000'000 || std::abs(std::int64_t{centre->y}) > 1'000'000) {
        selectionMark_->hide();
        return;
    }
    const int reach = SelectionMark::reach;
    selectionMark_->setGeometry(centre->x - reach, centre->y - reach, 2 * reach + 1, 2 * reach + 1);
    selectionMark_->show();
    selectionMark_->raise();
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
    placeSelectionMark();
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
        selectionSentence_.clear();
        describeSelection();
        return;
    }
    area_.setAccessibleDescription(drawnPictureDescription(Unit1::pointCount, Unit1::curveKind));
    selectionSentence_.clear();
    describeSelection();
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
