#include "tpaintbox.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    canvas_.setDefaultColor(backgroundColor());
    canvas_.setChangeListener([this] {
        // Repaint once the plot command has returned to the event loop, with
        // everything it drew in one update.
        QMetaObject::invokeMethod(this, &TPaintBox::showChanges, Qt::QueuedConnection);
    });
    canvas_.resize(size());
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

void TPaintBox::showChanges()
{
    update(canvas_.takeChangedRect());
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    // Until the first drawing the picture is plain background, which the
    // window has painted already.
    if (!canvas_.hasPixels())
        return;
    QPainter painter(this);
    canvas_.drawOn(painter, event->rect());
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
