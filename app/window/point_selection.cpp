// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/point_selection.h"

#include "document/curve_document.h"
#include "window/picture_description.h"
#include "window/point_dragging.h"
#include "window/tpaintbox.h"

#include "plot/drawing_styles.h"
#include "plot/format_settings.h"
#include "plot/knot_vector.h"
#include "plot/unit1.h"

#include <QAction>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// A child widget laid over the drawing area, so the ring is painted apart from the picture.
// PointSelection alone decides where it sits and when it shows; it starts hidden.
class SelectionRing : public QWidget {
public:
    explicit SelectionRing(QWidget *area) : QWidget(area)
    {
        // Presses and moves over the ring fall through to the area, whose event filters handle
        // them; otherwise the selected marker could not be grabbed.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        // Cutting out the rectangle inset by two pixels leaves a frame two pixels wide; a widget
        // 15 pixels across has an 11-pixel hole. With no pen, each part fills exactly its own
        // pixels.
        const QRegion ring = QRegion(rect()) - QRegion(rect().adjusted(2, 2, -2, -2));
        for (const QRect &part : ring)
            painter.drawRect(part);
    }
};

// A point's coordinates as an edit would write them.
std::pair<QString, QString> writtenCoordinates(const Unit1::TablePoint &point)
{
    return {QString::fromStdString(Unit1::xText(point.x, Unit1::DefaultFormatSettings).value_or("?")),
            QString::number(point.y, 'f', 0)};
}

} // namespace

PointSelection::PointSelection(TPaintBox &area, const CurveDocument &document)
    : QObject(&area), area_(area), document_(document)
{
    // Made before the filter is installed, since the filter's placeRing uses it.
    ring_ = new SelectionRing(&area_);
    area_.installEventFilter(this);
    const auto follow = [this] {
        placeRing();
        describe();
    };
    connect(&document_, &CurveDocument::pictureChanged, this, follow);
    connect(&document_, &CurveDocument::optionsChanged, this, follow);
    describe();
}

int PointSelection::ringReach()
{
    return Unit1::markerReach + 4;
}

// The stored index is checked against the points drawn at each call, not cleared when the list
// shrinks. With index 4 stored and four points drawn the answer is none; once a fifth is drawn
// again, point 4 is selected again.
std::optional<std::size_t> PointSelection::selected() const
{
    if (selected_ && *selected_ < document_.drawnPoints().size())
        return selected_;
    return std::nullopt;
}

void PointSelection::select(std::optional<std::size_t> point)
{
    // Stored unchecked, as selected() does the checking. The ring and the description are brought
    // up to date before the signal, so its receivers find both current.
    selected_ = point;
    placeRing();
    describe();
    emit selectionChanged();
}

bool PointSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Resize:
    case QEvent::Hide:
        placeRing();
        return false;
    case QEvent::ToolTip:
        return showTip(static_cast<const QHelpEvent &>(*event));
    default:
        return false;
    }
}

void PointSelection::placeRing()
{
    const std::optional<std::size_t> p = selected();
    std::optional<Unit1::CanvasPoint> centre;
    // The ring marks the point the keys would act on, so it needs the focus and the markers as
    // well as a valid selection.
    if (p && area_.hasFocus() && document_.options().controlPointsShown) {
        const Unit1::TablePoint point = document_.drawnPoints()[*p];
        centre = Unit1::markerCentre(point.x, point.y);
    }
    // Around a marker that shows only.
    if (!centre || !Unit1::markerShows(*centre, area_.Width(), area_.Height())) {
        ring_->hide();
        return;
    }
    const int reach = ringReach();
    // The odd width puts the marker's centre on the middle pixel: centre 50 and reach 7 give
    // pixels 43 to 57, 15 in all.
    ring_->setGeometry(centre->x - reach, centre->y - reach, 2 * reach + 1, 2 * reach + 1);
    ring_->show();
    ring_->raise();
}

bool PointSelection::showTip(const QHelpEvent &event)
{
    // (During a drag PointEditor takes the event first.)
    if (!document_.options().controlPointsShown)
        return false;
    const Unit1::PointTable points = document_.drawnPoints();
    const std::optional<std::size_t> p = markerAt(points, event.pos(), QSize(area_.Width(), area_.Height()));
    if (!p) {
        // Off every marker an earlier tip is taken down, and the event is consumed all the same.
        QToolTip::hideText();
        return true;
    }
    // As the list holds them, when it still reads to what is drawn; else the
    // values drawn, as an edit would write them.
    const Unit1::PointListTexts &fields = document_.fields();
    auto [x, y] = writtenCoordinates(points[*p]);
    const auto tokens = Unit1::pointTokens(fields.coordinates, *p);
    // The whole list must read to the drawn points; otherwise the token at this index could belong
    // to another point or hold a value not plotted yet.
    if (tokens && Unit1::readPointList(fields, Unit1::DefaultFormatSettings) == points) {
        x = QString::fromStdString(tokens->first);
        y = QString::fromStdString(tokens->second);
    }
    // Numbers start at one, so index 0 reads as Point 1. Passing x and y in one call keeps a
    // percent sign in the first from being taken for a placeholder.
    QToolTip::showText(event.globalPos(), QStringLiteral("Point %1: %2, %3").arg(*p + 1).arg(x, y), &area_);
    return true;
}

void PointSelection::describe()
{
    // An error takes precedence over a drawn picture, and the blank text stays only when there is
    // neither.
    QString description = blankPictureDescription();
    if (document_.plotError())
        description = failedPictureDescription(*document_.plotError());
    else if (document_.drawn()) {
        // Knots kept aside (they fit another count or kind) are not the curve's.
        const auto count = std::int32_t(document_.drawnPoints().size());
        Unit1::CurveKind kind = document_.drawnOptions().kind;
        if (!Unit1::usesOwnKnots(kind, count))
            kind.knots.clear();
        description = drawnPictureDescription(count, kind);
    }
    const std::optional<std::size_t> p = selected();
    // Unlike the ring, this does not depend on the focus.
    if (p && document_.options().controlPointsShown) {
        const Unit1::PointTable points = document_.drawnPoints();
        const auto [x, y] = writtenCoordinates(points[*p]);
        description += QLatin1Char(' ') + selectedPointDescription(*p, points.size(), x, y);
    }
    if (const auto at = document_.options().constructionAt; at && document_.drawn() && !document_.plotError())
        description += QLatin1Char(' ') + constructionDescription(document_.drawnOptions().kind, document_.drawnPoints(), *at);
    // Unchanged, a screen reader is told nothing.
    if (description != area_.accessibleDescription())
        area_.setAccessibleDescription(description);
}
