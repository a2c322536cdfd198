// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/basis_panel.h"

#include "picture/record_picture.h"

#include "plot/basis_functions.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A neighbour this near takes the knot onto itself; a whole number half as
// near takes it there.
constexpr double snapPixels = 4;
// The handles answer a little beyond their squares.
constexpr int handleSlack = 2;

QString knotValue(double u)
{
    return QString::fromStdString(Unit1::knotText(u));
}

// Dragged values on a grid of hundredths, so that the knots read short.
double onGrid(double u)
{
    // Example: 2.3456 * 100 rounds to 235 and comes back as 2.35.
    return std::round(u * 100) / 100;
}

} // namespace

BasisPanel::BasisPanel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    setAccessibleName(QStringLiteral("Basis functions"));
    canvas_.setDefaultColor(palette().color(backgroundRole()).rgb());
    canvas_.resize(size());
}

// The knot choice belongs to the panel: whatever selectedKnot the given figure carries is
// overwritten by chosenKnot_. A choice past the end of the new knots is dropped first, since later
// code indexes knots_.u with it unchecked.
void BasisPanel::setFigure(const Unit1::BasisFigure &figure)
{
    figure_ = figure;
    knots_ = Unit1::curveKnots(figure_.kind, figure_.pointCount);
    if (chosenKnot_ && *chosenKnot_ >= knots_.u.size())
        chosenKnot_.reset();
    figure_.selectedKnot = chosenKnot_;
    redraw();
}

// An index past the end counts as no choice. Choosing what is chosen already returns before the
// signal, so a listener that sets the same knot back does not start a loop.
void BasisPanel::chooseKnot(std::optional<std::size_t> j)
{
    if (j && *j >= knots_.u.size())
        j.reset();
    if (j == chosenKnot_)
        return;
    chosenKnot_ = j;
    figure_.selectedKnot = j;
    redraw();
    emit chosenKnotChanged();
}

void BasisPanel::redraw()
{
    // The canvas is sized first: Width() and Height() read its size, and both the drawing and the
    // layout below depend on them.
    canvas_.resize(size());
    Unit1::drawBasisFunctions(*this, figure_);
    // Made from the same size and knots as the picture, so that pointer positions turn into the
    // parameters and handles that are seen. It has to be renewed with each drawing.
    layout_ = Unit1::basisLayout(Width(), Height(), knots_);
    // At a new pixel ratio the whole widget is repainted; otherwise just the region in which the
    // new record differs from the one on the screen.
    if (screen_.devicePixelRatio() != devicePixelRatioF()) {
        screen_.setDevicePixelRatio(devicePixelRatioF());
        screen_.update(canvas_.record());
        update();
    } else if (const QRegion changes = screen_.update(canvas_.record()); !changes.isEmpty()) {
        update(changes);
    }
    describe();
}

QImage BasisPanel::picture() const
{
    return pictureOf(canvas_.record()).image();
}

QRect BasisPanel::knotHandleRect(std::size_t j) const
{
    if (layout_.empty || j >= knots_.u.size())
        return {};
    const Unit1::KnotHandle handle = Unit1::knotHandle(layout_, knots_, j);
    // QRect counts both corners as inside, while x2 and y2 lie one past the handle: x1 = 10 and x2
    // = 17 give columns 10 to 16, a width of 7.
    return QRect(QPoint(handle.x1, handle.y1), QPoint(handle.x2 - 1, handle.y2 - 1));
}

double BasisPanel::pixelOf(double u) const
{
    return layout_.pixelOf(u);
}

void BasisPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    screen_.paint(painter, event->region());
    if (hasFocus()) {
        // Where the keys are: a thin frame inside the panel's own.
        painter.setPen(palette().color(QPalette::Highlight));
        // An outline one pixel wide reaches one pixel past its rectangle's width and height, hence
        // -2: in a panel 100 wide it covers columns 1 to 98 and leaves one free on each side.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void BasisPanel::resizeEvent(QResizeEvent *event)
{
    redraw();
    // redraw() may ask for the changed region alone; after a resize the whole panel is asked for.
    update();
    QWidget::resizeEvent(event);
}

std::optional<std::size_t> BasisPanel::handleAt(QPoint pixel) const
{
    // The last drawn is on top: the chosen knot first, then from the right.
    if (chosenKnot_ && knotHandleRect(*chosenKnot_).adjusted(-handleSlack, -handleSlack, handleSlack, handleSlack)
                           .contains(pixel))
        return chosenKnot_;
    // Counts down with an unsigned index: the test comes before the decrement, so knot 0 is still
    // visited and the loop ends there.
    for (std::size_t j = knots_.u.size(); j-- > 0;)
        if (knotHandleRect(j).adjusted(-handleSlack, -handleSlack, handleSlack, handleSlack).contains(pixel))
            return j;
    return std::nullopt;
}

// Works on a copy; knots_ changes only when setFigure brings new knots. The caller must already
// have held u between the neighbours, and gets nothing back when knotsRefusal objects to the
// result.
std::optional<std::vector<double>> BasisPanel::movedKnots(std::size_t j, double u) const
{
    std::vector<double> moved = knots_.u;
    if (j >= moved.size() || !std::isfinite(u))
        return std::nullopt;
    const double delta = u - moved[j];
    moved[j] = u;
    // A closed curve's knot repeats a period away, by as much.
    if (figure_.kind.ends == Unit1::CurveEnds::closed && figure_.pointCount > 0) {
        const auto period = std::size_t(figure_.pointCount);
        // Starts at the lowest copy and goes up by the period: with 4 points and j = 5 it visits
        // 1, 5 and 9, and shifts 1 and 9 by delta. Knot 5 has its new value already and is
        // skipped, or it would move twice.
        for (std::size_t copy = j % period; copy < moved.size(); copy += period)
            if (copy != j)
                moved[copy] += delta;
    }
    Unit1::CurveKind kind = figure_.kind;
    if (Unit1::knotsRefusal(moved, kind, figure_.pointCount))
        return std::nullopt;
    return moved;
}

void BasisPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || drag_ || layout_.empty)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPoint pixel = event->position().toPoint();
    if (const auto j = handleAt(pixel)) {
        chooseKnot(*j);
        drag_ = Drag{*j, knots_.u};
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // Pixel rows grow downwards, so this is the part on and above the baseline. Without a
    // construction parameter in the figure a press here moves nothing.
    if (figure_.constructionAt && pixel.y() <= layout_.baseline) {
        placingConstruction_ = true;
        moveConstruction(layout_.parameterOf(event->position().x()));
    }
}

void BasisPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (placingConstruction_) {
        moveConstruction(layout_.parameterOf(event->position().x()));
        return;
    }
    if (!drag_) {
        const bool over = handleAt(event->position().toPoint()).has_value();
        if (over)
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
        return;
    }
    // The button is up although no release came here: the drag ends as a release would end it,
    // keeping the knots where they stand.
    if (!(event->buttons() & Qt::LeftButton)) {
        const std::size_t j = drag_->knot;
        // The index is copied out before the drag is cleared, and the drag is cleared before the
        // signal, so that a slot asking isDragging() gets false.
        drag_.reset();
        unsetCursor();
        emit knotDragFinished(j);
        return;
    }
    const std::size_t j = drag_->knot;
    const double x = event->position().x();
    // Taken from the pointer's place and not from the last move, so rounding does not add up over
    // a long drag.
    double u = onGrid(layout_.parameterOf(x));
    // A whole number near, where the ends' own knots are: back to them.
    if (const double whole = std::round(u); std::fabs(layout_.pixelOf(whole) - x) <= snapPixels / 2)
        u = whole;
    const std::vector<double> &now = knots_.u;
    // Onto a neighbour that is near, where that is allowed.
    for (const std::size_t neighbour : {j - 1, j + 1}) {
        // For knot 0, j - 1 wraps round to the largest size_t and fails the size test. A neighbour
        // overrides a whole number found above, and with both neighbours in reach the right one
        // wins, being tried last.
        if (neighbour < now.size() && std::fabs(layout_.pixelOf(now[neighbour]) - x) <= snapPixels &&
            movedKnots(j, now[neighbour]))
            u = now[neighbour];
    }
    // The order of the knots is kept here: a pointer far beyond a neighbour leaves the knot lying
    // on it.
    if (j > 0)
        u = std::max(u, now[j - 1]);
    if (j + 1 < now.size())
        u = std::min(u, now[j + 1]);
    // Small moves within one grid step change nothing and send no signal.
    if (u == now[j])
        return;
    if (auto moved = movedKnots(j, u))
        emit knotsDragged(*moved);
}

void BasisPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Cleared before the drag is looked at, as placing the construction has no drag and would
    // otherwise go on after the release.
    placingConstruction_ = false;
    if (!drag_)
        return;
    const std::size_t j = drag_->knot;
    drag_.reset();
    setCursor(Qt::OpenHandCursor);
    emit knotDragFinished(j);
}

void BasisPanel::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus ends a drag like a release, not like Esc: the knots stay where they were
    // dragged.
    placingConstruction_ = false;
    if (drag_) {
        const std::size_t j = drag_->knot;
        drag_.reset();
        unsetCursor();
        emit knotDragFinished(j);
    }
    // The keys' frame goes.
    update();
    QWidget::focusOutEvent(event);
}

void BasisPanel::hideEvent(QHideEvent *event)
{
    // isVisibleTo(parent) stays true when just the window is hidden, so hidden() is sent only if
    // the panel was hidden on its own or has no parent.
    QWidget::hideEvent(event);
    // Hidden itself, not with the window it is in.
    if (!parentWidget() || !isVisibleTo(parentWidget()))
        emit hidden();
}

// Mouse and keys both come through here. A value that is not finite is turned away first, since
// clamp would let a NaN through. At an end of the range a further step gives the same value and no
// signal.
void BasisPanel::moveConstruction(double at)
{
    const auto range = Unit1::parameterRange(knots_);
    if (!range || !std::isfinite(at))
        return;
    at = std::clamp(at, range->from, range->to);
    if (figure_.constructionAt != at)
        emit constructionMoved(at);
}

void BasisPanel::keyPressEvent(QKeyEvent *event)
{
    // During a drag the other keys are swallowed, so they cannot move or choose a knot under the
    // pointer. After Esc the drag is gone, and the button's later release sends no
    // knotDragFinished.
    if (drag_) {
        if (event->key() == Qt::Key_Escape) {
            drag_.reset();
            unsetCursor();
            emit knotDragCancelled();
        }
        return;
    }
    // Arrows on the keypad carry this modifier; without it they compare equal to the plain ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const std::size_t count = knots_.u.size();
    const bool across = event->key() == Qt::Key_Right || event->key() == Qt::Key_Left;
    const int sign = event->key() == Qt::Key_Right ? 1 : -1;
    if (count == 0)
        return QWidget::keyPressEvent(event);
    // Choosing goes round at both ends. Adding count keeps the unsigned sum right for a step back:
    // of 8 knots, from 0 to the left is (0 + 8 - 1) % 8 = 7, and from 7 to the right is 16 % 8 =
    // 0.
    if (modifiers == Qt::AltModifier && across) {
        if (!chosenKnot_)
            chooseKnot(sign > 0 ? 0 : count - 1);
        else
            chooseKnot((*chosenKnot_ + count + std::size_t(sign)) % count);
        return;
    }
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        chooseKnot(event->key() == Qt::Key_Home ? 0 : count - 1);
        return;
    }
    if ((modifiers & Qt::ControlModifier) && across && (modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier)) == 0) {
        const auto range = Unit1::parameterRange(knots_);
        if (figure_.constructionAt && range) {
            // On a range from 0 to 5 a step is 0.05, with Shift 0.5.
            const double step = (range->to - range->from) * ((modifiers & Qt::ShiftModifier) ? 0.1 : 0.01);
            moveConstruction(*figure_.constructionAt + sign * step);
        }
        return;
    }
    if ((modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) && across) {
        if (!chosenKnot_)
            return;
        const std::size_t j = *chosenKnot_;
        const double step = modifiers == Qt::ShiftModifier ? 1.0 : 0.1;
        // The sum is put on the grid, not the step: a knot at 1.234 goes to 1.33.
        double u = onGrid(knots_.u[j] + sign * step);
        // Up to a neighbour, not past it.
        if (j > 0)
            u = std::max(u, knots_.u[j - 1]);
        if (j + 1 < count)
            u = std::min(u, knots_.u[j + 1]);
        // A knot lying on its neighbour cannot go further that way; the key is taken but no step
        // is sent.
        if (u == knots_.u[j])
            return;
        if (auto moved = movedKnots(j, u))
            emit knotsStepped(j, *moved);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BasisPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto &help = static_cast<const QHelpEvent &>(*event);
        if (drag_ || layout_.empty) {
            QToolTip::hideText();
            return true;
        }
        if (const auto j = handleAt(help.pos())) {
            QToolTip::showText(help.globalPos(), QStringLiteral("t%1 = %2").arg(*j).arg(knotValue(knots_.u[*j])), this);
            return true;
        }
        const double u = layout_.parameterOf(help.pos().x());
        // Below the baseline or outside the curve's parameters there are no function values to
        // tell, so an open tip is closed.
        if (help.pos().y() > layout_.baseline || u < layout_.first || u > layout_.last) {
            QToolTip::hideText();
            return true;
        }
        QString text = QStringLiteral("u = %1").arg(u, 0, 'g', 4);
        const std::vector<double> weights = Unit1::pointWeights(figure_.kind, knots_, figure_.pointCount, u);
        // Functions are numbered from 1 while knots are numbered from 0. Those that are zero at u
        // are left out, which keeps the tip short.
        for (std::size_t p = 0; p < weights.size(); ++p)
            if (weights[p] > 0)
                text += QStringLiteral("\nN%1 = %2").arg(p + 1).arg(weights[p], 0, 'f', 3);
        QToolTip::showText(help.globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void BasisPanel::describe()
{
    QString text;
    if (knots_.spans.empty()) {
        text = QStringLiteral("No curve: no basis functions to show.");
    } else {
        QStringList values;
        for (const double u : knots_.u)
            values << knotValue(u);
        text = QStringLiteral("Basis functions of %1 points of degree %2 on the knots %3.")
                   .arg(figure_.pointCount)
                   .arg(figure_.kind.degree)
                   .arg(values.join(QStringLiteral(", ")));
        if (chosenKnot_)
            text += QStringLiteral(" Knot t%1 chosen, at %2.").arg(*chosenKnot_).arg(knotValue(knots_.u[*chosenKnot_]));
        if (figure_.selectedPoint)
            text += QStringLiteral(" Point %1's function marked.").arg(*figure_.selectedPoint + 1);
    }
    // redraw() comes here at each move of a drag, so a text that has not changed is not set again.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}
