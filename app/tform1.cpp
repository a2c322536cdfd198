// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "error_message.h"
#include "picture_description.h"
#include "screen_fit.h"
#include "tpaintbox.h"
#include "ui_tform1.h"
#include "tapplication.h"

#include "plot/errors.h"
#include "plot/unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <string>

TForm1 *Form1 = nullptr;

namespace {

std::string utf8Text(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    Ui::TForm1 layout;
    layout.setupUi(this);
    Button1 = layout.Button1;
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    PaintBox1 = layout.PaintBox1;
    // The layout gives the client area's place on the screen, frame excluded.
    setGeometry(QRect(designedPlace_, QSize(755, 680)));

    const QRect box = PaintBox1->geometry();
    paintBoxAnchors_ = QMargins(box.left(), box.top(), width() - (box.left() + box.width()),
                                height() - (box.top() + box.height()));
    // The drawing area grows behind the captions and fields, never over them.
    PaintBox1->lower();

    // Captions take the room their text needs in the font in use.
    Label1->adjustSize();
    Label2->adjustSize();

    connect(Button1, &QPushButton::clicked, this, &TForm1::onButton1Clicked);
    // Enter in either field plots, as a click on the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);

    // Ctrl+S anywhere in the window saves the picture.
    addAction(PaintBox1->saveAction());

    PaintBox1->setAccessibleName(QStringLiteral("Spline plot"));
    PaintBox1->setAccessibleDescription(blankPictureDescription());
    Button1->setFocus();
}

void TForm1::onButton1Clicked()
{
    TApplication::instance()->deliver(this, &TForm1::Button1Click);
}

void TForm1::Button1Click()
{
    // What was drawn reaches the screen whether the command finishes or fails.
    struct ShowChanges {
        TPaintBox *box;
        ~ShowChanges() { box->showChanges(); }
    } showChanges{PaintBox1};
    try {
        Unit1::Button1Click(*PaintBox1, utf8Text(Edit2), utf8Text(Edit1));
    } catch (const Unit1::Exception &error) {
        PaintBox1->setAccessibleDescription(failedPictureDescription(errorMessageOf(error).text));
        throw;
    }
    PaintBox1->setAccessibleDescription(drawnPictureDescription(Unit1::pointCount));
}

void TForm1::getCoords()
{
    Unit1::getCoords(utf8Text(Edit2), utf8Text(Edit1));
}

void TForm1::setCoefficients(std::int32_t i)
{
    Unit1::setCoefficients(i);
}

void TForm1::drawSpline()
{
    Unit1::drawSpline(PaintBox1->Canvas());
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitOnScreen();
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitOnScreen();
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The window manager activates a window it has framed.
    if (event->type() == QEvent::ActivationChange)
        fitOnScreen();
}

void TForm1::fitOnScreen()
{
    if (placedWithFrame_ || !isVisible() || !windowHandle() || !screen())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    // While the window manager reparents the window, Qt can work out
    // negative margins from a passing geometry: not the frame yet.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return;
    placedWithFrame_ = !frame.isNull();
    // From the designed place: while the window manager frames the window,
    // Qt can report a passing position.
    const QPoint place = clientPositionToFit(QRect(designedPlace_, size()), frame, screen()->availableGeometry());
    if (place != geometry().topLeft())
        move(place - QPoint(frame.left(), frame.top()));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    const QMargins &anchors = paintBoxAnchors_;
    PaintBox1->setGeometry(anchors.left(), anchors.top(),
                           std::max(0, width() - anchors.left() - anchors.right()),
                           std::max(0, height() - anchors.top() - anchors.bottom()));
    QWidget::resizeEvent(event);
}
