// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/tpaintbox.h"

#include "picture/plot_colours.h"
#include "window/picture_actions.h"

#include "plot/errors.h"
#include "plot/unit1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    canvas_.setDefaultColor(backgroundColor());
    canvas_.resize(size());

    copyAction_ = new QAction(QStringLiteral("&Copy Picture"), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    // Ctrl+C belongs to the fields everywhere else.
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, [this] { copyPictureToClipboard(picture()); });
    addAction(copyAction_);

    controlPointsAction_ = new QAction(QStringLiteral("Show C&ontrol Points"), this);
    controlPointsAction_->setCheckable(true);

    saveAction_ = new QAction(QStringLiteral("&Save Picture As..."), this);
    saveAction_->setShortcut(QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, [this] { savePictureAs(window(), picture(), drawingRecord()); });
}

void TPaintBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Taken here, not by a click, so the tab order and the button's focus
    // stay as they are; the Menu key then works from the drawing area.
    setFocus(Qt::PopupFocusReason);
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addAction(saveAction_);
    menu.addSeparator();
    menu.addAction(controlPointsAction_);
    menu.exec(event->globalPos());
}

void TPaintBox::drawControlPoints(const std::vector<QPointF> &points)
{
    // In logical pixels, rounded as the curve's points are; a point beyond the
    // drawing coordinates gets no mark and no side of the polygon.
    std::vector<std::optional<QPoint>> places;
    places.reserve(points.size());
    for (const QPointF &point : points) {
        try {
            places.push_back(QPoint(Unit1::toCanvasCoordinate(point.x() * Unit1::plotScale),
                                    Unit1::toCanvasCoordinate(point.y() * Unit1::plotScale)));
        } catch (const Unit1::EOverflow &) {
            places.push_back(std::nullopt);
        }
    }
    // A mark is the point's pixel and this many on every side.
    constexpr int markerReach = 2;
    constexpr QRgb polygonGrey = qRgb(0xb4, 0xb4, 0xb4);
    constexpr QRgb markerGrey = qRgb(0x70, 0x70, 0x70);
    canvas_.setPenColor(polygonGrey);
    for (std::size_t p = 1; p < places.size(); ++p) {
        if (places[p - 1] && places[p]) {
            canvas_.MoveTo(places[p - 1]->x(), places[p - 1]->y());
            canvas_.LineTo(places[p]->x(), places[p]->y());
        }
    }
    canvas_.setPenColor(markerGrey);
    const Unit1::TColor brush = canvas_.Brush.Color;
    canvas_.Brush.Color = plotColourOf(markerGrey);
    // A mark wholly outside the area is left out, as the curve's pixels are
    // there; one that shows lies near the area, where its corners cannot
    // leave the canvas's range.
    const QRect area(QPoint(0, 0), canvas_.size());
    for (const auto &place : places) {
        if (place && area.adjusted(-markerReach, -markerReach, markerReach, markerReach).contains(*place))
            canvas_.Rectangle(place->x() - markerReach, place->y() - markerReach, place->x() + markerReach + 1,
                              place->y() + markerReach + 1);
    }
    canvas_.Brush.Color = brush;
    canvas_.setPenColor(qRgb(0, 0, 0));
}

Unit1::TCanvas &TPaintBox::Canvas()
{
    // A hidden widget gets its resize event late; the canvas must match the
    // size the plotter reads now.
    canvas_.resize(size());
    return canvas_;
}

QRgb TPaintBox::backgroundColor() const
{
    return palette().color(backgroundRole()).rgb();
}

QImage TPaintBox::shownPicture() const
{
    QImage image = canvas_.shownPicture().image();
    image.setDevicePixelRatio(canvas_.shownDevicePixelRatio());
    return image;
}

void TPaintBox::showChanges()
{
    // Once there are pixels the picture covers every pixel of the area, so
    // nothing beneath needs painting first.
    if (canvas_.hasDrawn())
        setAttribute(Qt::WA_OpaquePaintEvent);
    // The screen's picture made anew, now or at the last paint (as when the
    // window moved to a screen of another ratio), is shown whole.
    const double ratio = devicePixelRatioF();
    const bool anew = !canvas_.showsPictureAt(ratio);
    canvas_.pictureAt(ratio);
    const QRegion changes = canvas_.takeShownChanges();
    if (anew)
        update();
    else
        update(changes);
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    // Until the first drawing the picture is plain background, which the
    // window has painted already.
    if (!canvas_.hasDrawn())
        return;
    QPainter painter(this);
    // The ratio of what is painted on (the window's backing store, or what
    // the widget is rendered into), which may differ from the screen's for a
    // moment while the window moves to another screen.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const double ratio = target ? target->devicePixelRatio() : devicePixelRatioF();
    const bool anew = !canvas_.showsPictureAt(ratio);
    const TiledPicture &picture = canvas_.pictureAt(ratio);
    if (anew && !event->region().contains(rect()))
        update();
    // In the painter's own pixels, which are the picture's: each logical
    // rectangle covers the device pixels it touches, and the few that a
    // rounding puts beyond the picture show its blank colour.
    painter.scale(1 / ratio, 1 / ratio);
    const QRect whole(QPoint(0, 0), picture.size());
    for (const QRect &rect : event->region()) {
        const QRect pixels =
            QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio).toAlignedRect();
        picture.paint(painter, pixels & whole);
        for (const QRect &beyond : QRegion(pixels) - whole)
            painter.fillRect(beyond, QColor(picture.blankColor()));
    }
}

void TPaintBox::resizeEvent(QResizeEvent *event)
{
    // The picture keeps what it shows where it is; new parts show the background.
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

void TPaintBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        canvas_.setDefaultColor(backgroundColor());
    QWidget::changeEvent(event);
}
