// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "tpaintbox.h"

#include "picture_actions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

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

    saveAction_ = new QAction(QStringLiteral("&Save Picture As..."), this);
    saveAction_->setShortcut(QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, [this] { savePictureAs(window(), picture()); });
}

void TPaintBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Taken here, not by a click, so the tab order and the button's focus
    // stay as they are; the Menu key then works from the drawing area.
    setFocus(Qt::PopupFocusReason);
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addAction(saveAction_);
    menu.exec(event->globalPos());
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
    // Once there are pixels the picture covers every pixel of the area, so
    // nothing beneath needs painting first.
    if (canvas_.hasPixels())
        setAttribute(Qt::WA_OpaquePaintEvent);
    update(canvas_.takeChangedRegion());
}

void TPaintBox::paintEvent(QPaintEvent *event)
{
    // Until the first drawing the picture is plain background, which the
    // window has painted already.
    if (!canvas_.hasPixels())
        return;
    QPainter painter(this);
    canvas_.drawOn(painter, event->region());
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
