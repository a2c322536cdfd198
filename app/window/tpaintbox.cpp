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

    // One value of each option with choices at a time.
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        // A free value (the knots, the construction's parameter) is set in
        // the picture and the basis panel, not by a menu of values.
        if (option.keptOnlyWhenSet)
            continue;
        if (option.isSwitch) {
            auto *item = new QAction(QString::fromUtf8(option.menuText.data(), qsizetype(option.menuText.size())), this);
            item->setCheckable(true);
            optionItems_.push_back({&option, item, {}});
            continue;
        }
        auto *group = new QActionGroup(this);
        for (const Unit1::CurveOptionChoice &choice : option.choices) {
            QAction *item = group->addAction(QString::fromUtf8(choice.menuText.data(), qsizetype(choice.menuText.size())));
            item->setCheckable(true);
            optionItems_.push_back({&option, item, std::string(choice.value)});
        }
    }
    showOptions({});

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
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        if (option.keptOnlyWhenSet)
            continue;
        if (option.isSwitch) {
            menu.addAction(optionAction(option.key));
            continue;
        }
        QMenu *submenu = menu.addMenu(QString::fromUtf8(option.menuText.data(), qsizetype(option.menuText.size())));
        submenu->setObjectName(QString::fromUtf8(option.menuName.data(), qsizetype(option.menuName.size())));
        submenu->addActions(optionChoices(option.key));
    }
    if (!viewActions_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(viewActions_);
    }
    menu.exec(event->globalPos());
}

QAction *TPaintBox::optionAction(std::string_view key) const
{
    for (const OptionItem &item : optionItems_)
        if (item.option->key == key && item.value.empty())
            return item.action;
    return nullptr;
}

QList<QAction *> TPaintBox::optionChoices(std::string_view key) const
{
    QList<QAction *> choices;
    for (const OptionItem &item : optionItems_)
        if (item.option->key == key && !item.value.empty())
            choices.append(item.action);
    return choices;
}

void TPaintBox::showOptions(const Unit1::CurveOptions &options)
{
    for (const OptionItem &item : optionItems_) {
        const std::string value = item.option->valueOf(options);
        item.action->setChecked(item.value.empty() ? value == "yes" : value == item.value);
    }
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
