// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "designed_geometry.h"
#include "program/error_message.h"
#include "program/tapplication.h"
#include "ui_tform1.h"
#include "window/field_history.h"
#include "window/accessible_roles.h"
#include "window/picture_description.h"
#include "window/point_editor.h"
#include "window/tpaintbox.h"
#include "window/window_placement.h"

#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/point_list_edit.h"
#include "plot/saved_curve.h"
#include "plot/unit1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>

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
    installAccessibleRoles();
    Ui::TForm1 layout;
    layout.setupUi(this);
    Button1 = layout.Button1;
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    PaintBox1 = layout.PaintBox1;
    new WindowPlacement(*this, designedClientGeometry);

    const QRect box = PaintBox1->geometry();
    paintBoxAnchors_ = QMargins(box.left(), box.top(), width() - (box.left() + box.width()),
                                height() - (box.top() + box.height()));
    // The drawing area grows behind the captions and fields, never over them.
    PaintBox1->lower();

    // Captions take the room their text needs in the font in use.
    Label1->adjustSize();
    Label2->adjustSize();

    edit1History_ = new FieldHistory(*Edit1);
    edit2History_ = new FieldHistory(*Edit2);

    connect(Button1, &QPushButton::clicked, this, &TForm1::onButton1Clicked);
    // Enter in either field plots, as a click on the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);

    // Ctrl+S anywhere in the window saves the picture.
    addAction(PaintBox1->saveAction());
    connect(PaintBox1->controlPointsAction(), &QAction::toggled, this, [this](bool shown) {
        Unit1::showControlPoints = shown;
        TApplication::instance()->deliver(this, &TForm1::redrawLastPlot);
    });

    // The plotter draws the points when the check item says so, off at start.
    Unit1::showControlPoints = PaintBox1->controlPointsAction()->isChecked();
    // Dragging the control points, and undo of what that changed.
    new PointEditor(*PaintBox1, *Edit2, *Edit1);
    // A saved picture keeps the curve it shows: the fields' texts where they
    // read to the points drawn, else texts that do, keeping what of the
    // typed ones reads the same.
    PaintBox1->setKeptCurve([this] {
        Unit1::SavedCurve curve;
        Unit1::PointListTexts texts{utf8Text(Edit2), utf8Text(Edit1)};
        curve.points = Unit1::lastPlotPoints();
        if (!curve.points.empty() && Unit1::readPointList(texts, Unit1::DefaultFormatSettings) != curve.points)
            texts = Unit1::textsReadingTo(texts, curve.points, Unit1::DefaultFormatSettings);
        curve.countText = texts.count;
        curve.coordinatesText = texts.coordinates;
        curve.decimalSeparator = Unit1::DefaultFormatSettings.DecimalSeparator;
        curve.controlPointsShown = Unit1::showControlPoints;
        return curve;
    });
    PaintBox1->setAccessibleName(QStringLiteral("Spline plot"));
    PaintBox1->setAccessibleDescription(blankPictureDescription());
    Button1->setFocus();
}

void TForm1::onButton1Clicked()
{
    TApplication::instance()->deliver(this, &TForm1::Button1Click);
    // Each plot is where the fields' undo histories may start anew.
    edit1History_->plotted();
    edit2History_->plotted();
}

void TForm1::Button1Click()
{
    // What was drawn reaches the screen whether the command finishes or fails.
    PaintBox1->followSize();
    const auto showChanges = qScopeGuard([this] { PaintBox1->showChanges(); });
    try {
        Unit1::Button1Click(*PaintBox1, utf8Text(Edit2), utf8Text(Edit1));
    } catch (const Unit1::Exception &error) {
        PaintBox1->setAccessibleDescription(failedPictureDescription(errorMessageOf(error).text));
        throw;
    }
    PaintBox1->setAccessibleDescription(drawnPictureDescription(Unit1::pointCount, Unit1::curveKind));
}

void TForm1::redrawLastPlot()
{
    PaintBox1->followSize();
    const auto showChanges = qScopeGuard([this] { PaintBox1->showChanges(); });
    Unit1::drawLastPlot(*PaintBox1);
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

void TForm1::resizeEvent(QResizeEvent *event)
{
    const QMargins &anchors = paintBoxAnchors_;
    PaintBox1->setGeometry(anchors.left(), anchors.top(),
                           std::max(0, width() - anchors.left() - anchors.right()),
                           std::max(0, height() - anchors.top() - anchors.bottom()));
    QWidget::resizeEvent(event);
}
