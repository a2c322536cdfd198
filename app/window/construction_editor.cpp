// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/construction_editor.h"

#include "document/curve_document.h"
#include "window/picture_description.h"
#include "window/tpaintbox.h"

#include "plot/basis_functions.h"
#include "plot/construction_drawing.h"
#include "plot/unit1.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// How near the point a press takes it: its mark and a little more.
constexpr double reach = Unit1::constructionPointReach + 3;
// The curve is searched this finely for the point nearest the pointer.
constexpr int searchSteps = 2000;

std::vector<double> xsOf(const Unit1::PointTable &points)
{
    std::vector<double> xs;
    for (const auto &point : points)
        xs.push_back(point.x);
    return xs;
}

std::vector<double> ysOf(const Unit1::PointTable &points)
{
    std::vector<double> ys;
    for (const auto &point : points)
        ys.push_back(point.y);
    return ys;
}

} // namespace

ConstructionEditor::ConstructionEditor(TPaintBox &area, CurveDocument &document)
    : QObject(&area), area_(area), document_(document)
{
    // The area's events reach this object through the filter alone. Being the area's child, it
    // goes when the area goes.
    area_.installEventFilter(this);
}

// Builds the construction anew from the points and kind as drawn, so the test fits the picture and
// not fields changed since. True implies that constructionAt has a value, which showTip relies on.
bool ConstructionEditor::onThePoint(QPointF pixel) const
{
    const auto at = document_.options().constructionAt;
    if (!at)
        return false;
    const Unit1::PointTable &points = document_.drawnPoints();
    const auto xs = xsOf(points), ys = ysOf(points);
    const auto built = Unit1::construction(document_.drawnOptions().kind, xs, ys, *at);
    if (!built)
        return false;
    // Each level of de Boor's construction has fewer points than the one before; the last holds
    // the point on the curve.
    const auto &point = built->levels.back().front();
    // Each axis is tested by itself, so the reach is a square around the point. Points are in plot
    // units and plotScale brings them to pixels.
    return std::fabs(point.x * Unit1::plotScale - pixel.x()) <= reach &&
           std::fabs(point.y * Unit1::plotScale - pixel.y()) <= reach;
}

// Tries evenly spaced parameters over the whole range and keeps the one whose curve point is
// nearest in pixels. Each try builds a full construction. Nothing is remembered between calls, so
// where a curve crosses itself the parameter may jump from one branch to the other.
std::optional<double> ConstructionEditor::parameterNear(QPointF pixel) const
{
    const Unit1::PointTable &points = document_.drawnPoints();
    const Unit1::CurveKind kind = document_.drawnOptions().kind;
    const Unit1::CurveKnots knots = Unit1::curveKnots(kind, std::int32_t(points.size()));
    const auto range = Unit1::parameterRange(knots);
    if (!range)
        return std::nullopt;
    const auto xs = xsOf(points), ys = ysOf(points);
    std::optional<double> best;
    double nearest = 0;
    for (int s = 0; s <= searchSteps; ++s) {
        // The last sample takes the end itself, so that rounding cannot miss it or pass it. On a
        // range from 0 to 5 the samples lie 0.0025 apart, and s = 800 gives 2.
        const double u = s == searchSteps ? range->to : range->from + (range->to - range->from) * s / searchSteps;
        const auto built = Unit1::construction(kind, xs, ys, u);
        if (!built)
            continue;
        const auto &point = built->levels.back().front();
        const double distance =
            std::hypot(point.x * Unit1::plotScale - pixel.x(), point.y * Unit1::plotScale - pixel.y());
        // A distance that is not finite must not become the first best: no later one would compare
        // less than a NaN. Of equal distances the lowest parameter stays.
        if (std::isfinite(distance) && (!best || distance < nearest)) {
            best = u;
            nearest = distance;
        }
    }
    return best;
}

void ConstructionEditor::moveTo(double at)
{
    // The range is that of the drawn knots; a step past an end stops on it. On a range from 0 to
    // 4, a step of 0.04 from 3.98 gives 4.
    const auto range = Unit1::parameterRange(document_.drawnKnots());
    if (!range || !std::isfinite(at))
        return;
    document_.setConstruction(std::clamp(at, range->from, range->to));
}

// True keeps an event from the area and from filters installed earlier; false lets it go on. So a
// press away from the point is still theirs, while a drag's moves and release are not.
bool ConstructionEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        if (mouse.button() != Qt::LeftButton || !onThePoint(mouse.position()))
            return false;
        area_.setFocus(Qt::MouseFocusReason);
        dragging_ = true;
        area_.setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        // The release went elsewhere: the drag ends at the first move without the button, and the
        // parameter stays where it was last put.
        if (!(mouse.buttons() & Qt::LeftButton)) {
            dragging_ = false;
            area_.unsetCursor();
            return true;
        }
        if (const auto at = parameterNear(mouse.position()))
            moveTo(*at);
        // Taken even when no parameter was found, so that nobody else acts on a drag's moves.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        area_.unsetCursor();
        return true;
    // The drag ends, but the event is passed on, since the area still has to handle its own loss
    // of focus or hiding.
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (dragging_) {
            dragging_ = false;
            area_.unsetCursor();
        }
        return false;
    case QEvent::KeyPress:
        return key(static_cast<const QKeyEvent &>(*event));
    case QEvent::ToolTip:
        return showTip(static_cast<const QHelpEvent &>(*event));
    default:
        return false;
    }
}

bool ConstructionEditor::key(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool across = event.key() == Qt::Key_Right || event.key() == Qt::Key_Left;
    // Ctrl is required, Shift may join it, and another modifier leaves the key to others.
    if (!across || !(modifiers & Qt::ControlModifier) || (modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier)))
        return false;
    const auto at = document_.options().constructionAt;
    const auto range = Unit1::parameterRange(document_.drawnKnots());
    // With no construction shown or no curve drawn, the key is not taken.
    if (!at || !range)
        return false;
    const double step = (range->to - range->from) * ((modifiers & Qt::ShiftModifier) ? 0.1 : 0.01);
    moveTo(*at + (event.key() == Qt::Key_Right ? step : -step));
    return true;
}

bool ConstructionEditor::showTip(const QHelpEvent &event)
{
    // While dragging, the tip is closed and the event taken, so no other tip covers the curve.
    if (dragging_) {
        QToolTip::hideText();
        return true;
    }
    if (!onThePoint(event.pos()))
        return false;
    const QString sentence = constructionDescription(document_.drawnOptions().kind, document_.drawnPoints(),
                                                     *document_.options().constructionAt);
    QToolTip::showText(event.globalPos(), sentence, &area_);
    return true;
}
