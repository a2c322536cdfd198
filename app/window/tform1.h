// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The main window: the drawing area, the two input fields with their
// captions, and the SPLINE button that runs the plot command. Its methods
// hand the fields' texts and the drawing area to the plotter.
//
// How a click reaches the screen: Button1's clicked signal calls
// Button1Click through TApplication::deliver, which turns an error into the
// error dialog. Button1Click runs the plotter's command on PaintBox1, whose
// canvas (picture/plot_canvas.h) keeps each call in the drawing record; the
// plotter draws the control points too when they are shown. When the command
// returns or fails, the drawing area brings the screen's picture up to the
// record (picture/screen_picture.h) and asks Qt for one update of what that
// drew over and erased; Qt's paint event copies it into the window's backing
// store, and Qt flushes that to the screen. The window's place is
// WindowPlacement's.
//
// The curve itself is the document's (document/curve_document.h): the
// fields and the drawing area show it and send it what the person does.
// Typing goes to it as it happens, SPLINE asks it to plot, and it sends
// back its texts after an undo or an edit in the picture, and a failed
// plot for the error dialog. CurveOpening reads files into it and keeps
// it in the state folder; the title bar follows its file.
#pragma once

#include "editing/curve_state.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <optional>

class BasisPanel;
class CurveDocument;
class CurveOpening;
class FieldHistory;
class QLabel;
class QLineEdit;
class QPushButton;
class TPaintBox;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The components, bound by name to the layout description (tform1.ui),
    // owned by the form.
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TPaintBox *PaintBox1 = nullptr;

    // The curve the fields and the drawing area show.
    CurveDocument &document() const { return *document_; }
    // Open, Open Recent, Open Last Curve, and the curve kept as it goes.
    CurveOpening &opening() const { return *opening_; }
    // The basis functions' panel, a window of its own shown by Show Basis
    // Functions; its knots are the document's, moved as its points are.
    BasisPanel &basisPanel() const { return *basisPanel_; }
    QAction *basisFunctionsAction() const { return basisFunctionsAction_; }
    // Show Construction: de Boor's construction at a parameter of the curve.
    QAction *constructionAction() const { return constructionAction_; }

    // The plot command, run by a click on Button1.
    void Button1Click();
    void getCoords();
    void setCoefficients(std::int32_t i);
    void drawSpline();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void onButton1Clicked();
    // The fields get the document's texts.
    void showFields();
    // The basis panel's strip under the controls, in pixels.
    static constexpr int basisPanelHeight = 240;
    // The basis panel and the knots' steps, the construction's item.
    void setUpBasisPanel(class PointSelection &selection);
    // The title bar: "Form1" until a file is opened or saved, then the
    // file's name, marked the platform's way while there are changes.
    void showFileState();

    // PaintBox1 keeps these distances to the four edges of the window.
    QMargins paintBoxAnchors_;
    CurveDocument *document_ = nullptr;
    CurveOpening *opening_ = nullptr;
    BasisPanel *basisPanel_ = nullptr;
    // The state before a knot drag, while one lasts.
    std::optional<editing::CurveState> knotDragBefore_;
    QAction *basisFunctionsAction_ = nullptr;
    QAction *constructionAction_ = nullptr;
    bool showingFields_ = false;
    // The bounds on the two fields' undo histories, owned by the fields.
    FieldHistory *edit1History_ = nullptr;
    FieldHistory *edit2History_ = nullptr;
};

// The main window, once the program has made it.
extern TForm1 *Form1;
