// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/support_overlay.h"

#include "picture/plot_colours.h"

#include "plot/basis_figure.h"

#include <QEvent>
#include <QPainter>

#include <utility>

// Keeps a list of polylines and strokes them over its parent, the area; setRuns alone shows, hides
// and repaints it, starting from the hidden state set here.
SupportOverlay::SupportOverlay(QWidget *area) : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    area->installEventFilter(this);
}

bool SupportOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Only watches: the area still gets its own resize event.
    return false;
}

void SupportOverlay::setRuns(std::vector<QPolygonF> runs)
{
    // Feeding the same runs again costs no repaint, and an empty list before any runs leaves the
    // overlay hidden.
    if (runs == runs_)
        return;
    runs_ = std::move(runs);
    if (runs_.empty()) {
        hide();
        return;
    }
    // The filter sees only resizes after construction, so the size is taken afresh here.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
}

void SupportOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor::fromRgb(rgbOf(Unit1::chosenBasisStyle.pen.Color, 0)), 3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // Half a pixel in: a pixel's centre, where the curve's pixel is drawn.
    painter.translate(0.5, 0.5);
    for (const QPolygonF &run : runs_)
        painter.drawPolyline(run);
}
