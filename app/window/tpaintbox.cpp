// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/tpaintbox.h"

#include "picture/record_picture.h"
#include "window/picture_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>

#include <utility>


TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    canvas_.setDefaultColor(backgroundColor());
    canvas_.resize(size());
    screen_.setDevicePixelRatio(devicePixelRatioF());
    // A click gives it the keys (Ctrl+C, the Menu key); Tab goes by it, so
    // the keyboard's order stays button, coordinates, count.
    setFocusPolicy(Qt::ClickFocus);

    copyAction_ = new QAction(QStringLiteral("&Copy Picture"), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    // Ctrl+C belongs to the fields everywhere else.
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, [this] { copyPictureToClipboard(picture()); });
    addAction(copyAction_);

    controlPointsAction_ = new QAction(QStringLiteral("Show C&ontrol Points"), this);
    controlPointsAction_->setCheckable(true);
    segmentJoinsAction_ = new QAction(QStringLiteral("Show Segment &Joins"), this);
    segmentJoinsAction_->setCheckable(true);

    // One degree and one kind of ends at a time.
    auto *degrees = new QActionGroup(this);
    for (int degree = Unit1::minDegree; degree <= Unit1::maxDegree; ++degree) {
        QAction *item = degrees->addAction(QStringLiteral("&%1").arg(degree));
        item->setCheckable(true);
        item->setData(degree);
        degreeActions_.append(item);
    }
    auto *ends = new QActionGroup(this);
    const std::pair<const char *, Unit1::CurveEnds> endsItems[] = {
        {"&Open", Unit1::CurveEnds::open}, {"&Clamped", Unit1::CurveEnds::clamped}, {"C&losed", Unit1::CurveEnds::closed}};
    for (const auto &[text, kind] : endsItems) {
        QAction *item = ends->addAction(QString::fromLatin1(text));
        item->setCheckable(true);
        item->setData(int(kind));
        endsActions_.append(item);
    }
    showKind({});

    saveAction_ = new QAction(QStringLiteral("&Save Picture As..."), this);
    saveAction_->setShortcut(QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, &TPaintBox::savePicture);
}

bool TPaintBox::savePicture()
{
    const QString path = savePictureAs(window(), drawingRecord(), keptCurve_());
    if (path.isEmpty())
        return false;
    emit pictureSaved(path);
    return true;
}

void TPaintBox::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click gives the keys too, so that the menu's shortcuts work
    // from the drawing area afterwards.
    setFocus(Qt::PopupFocusReason);
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addAction(saveAction_);
    menu.addSeparator();
    if (!openActions_.isEmpty()) {
        menu.addActions(openActions_);
        menu.addSeparator();
    }
    menu.addAction(controlPointsAction_);
    menu.addAction(segmentJoinsAction_);
    QMenu *degreeMenu = menu.addMenu(QStringLiteral("De&gree"));
    degreeMenu->setObjectName(QStringLiteral("degreeMenu"));
    degreeMenu->addActions(degreeActions_);
    QMenu *endsMenu = menu.addMenu(QStringLiteral("&Ends"));
    endsMenu->setObjectName(QStringLiteral("endsMenu"));
    endsMenu->addActions(endsActions_);
    menu.exec(event->globalPos());
}

void TPaintBox::showKind(const Unit1::CurveKind &kind)
{
    for (QAction *item : degreeActions_)
        item->setChecked(item->data().toInt() == kind.degree);
    for (QAction *item : endsActions_)
        item->setChecked(item->data().toInt() == int(kind.ends));
}

QRgb TPaintBox::backgroundColor() const
{
    return palette().color(backgroundRole()).rgb();
}

QImage TPaintBox::picture() const
{
    // The screen's own when it is the same picture, else drawn anew.
    if (screen_.devicePixelRatio() == 1.0 && canvas_.hasDrawn() && screen_.shows(canvas_.record()))
        return screen_.picture().image();
    return pictureOf(canvas_.record()).image();
}

QImage TPaintBox::shownPicture() const
{
    QImage image = screen_.picture().image();
    image.setDevicePixelRatio(screen_.devicePixelRatio());
    return image;
}

void TPaintBox::followSize()
{
    canvas_.resize(size());
}

void TPaintBox::showChanges()
{
    // Once there are pixels the picture covers every pixel of the area, so
    // nothing beneath needs painting first.
    if (canvas_.hasDrawn())
        setAttribute(Qt::WA_OpaquePaintEvent);
    const QRegion changes = screen_.update(canvas_.record());
    if (!changes.isEmpty())
        update(changes);
}

void TPaintBox::drawWith(const std::function<void(Unit1::TDrawingArea &)> &draw)
{
    followSize();
    const auto showChangesAfter = qScopeGuard([this] { showChanges(); });
    draw(*this);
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
    // moment while the window moves to another screen: the picture is made
    // anew at it and shown whole.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const double ratio = target ? target->devicePixelRatio() : devicePixelRatioF();
    if (ratio != screen_.devicePixelRatio()) {
        screen_.setDevicePixelRatio(ratio);
        screen_.update(canvas_.record());
        if (!event->region().contains(rect()))
            update();
    }
    screen_.paint(painter, event->region());
}

void TPaintBox::resizeEvent(QResizeEvent *event)
{
    // The picture keeps what it shows where it is; new parts show the
    // background, which Qt repaints.
    canvas_.resize(size());
    screen_.update(canvas_.record());
    QWidget::resizeEvent(event);
}

void TPaintBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        canvas_.setDefaultColor(backgroundColor());
        showChanges();
    }
    QWidget::changeEvent(event);
}

void TPaintBox::focusInEvent(QFocusEvent *event)
{
    event->accept();
}

void TPaintBox::focusOutEvent(QFocusEvent *event)
{
    event->accept();
}
