#include "tpaintbox.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    // The picture covers the whole widget; nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setDefaultColor(backgroundColor());
    canvas_.setChangeListener([this] {
        // Repaint once the plot command has returned to the event loop, with
        // everything it drew in one update.
        QMetaObject::invokeMethod(this, &TPaintBox::showChanges, Qt::QueuedConnection);
    });
    fitPictureToSize();
}

Unit1::TCanvas &TPaintBox::Canvas()
{
    // A hidden widget gets its resize event late; the canvas must match the
    // size the plotter reads now.
    fitPictureToSize();
    return canvas_;
}

QRgb TPaintBox::backgroundColor() const
{
    return palette().color(backgroundRole()).rgb();
}

void TPaintBox::fitPictureToSize()
{
    if (picture_.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(backgroundColor());
    if (!picture_.isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, picture_);
    }
    picture_ = std::move(resized);
}

void TPaintBox::showChanges()
{
    update(canvas_.takeChangedRect());
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_, event->rect());
}

void TPaintBox::resizeEvent(QResizeEvent *event)
{
    fitPictureToSize();
    QWidget::resizeEvent(event);
}

void TPaintBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        canvas_.setDefaultColor(backgroundColor());
    QWidget::changeEvent(event);
}
