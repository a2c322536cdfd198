// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The main window: the drawing area, the two input fields with their
// captions, and the SPLINE button that runs the plot command. Its methods
// hand the fields' texts and the drawing area to the plotter.
//
// How a click reaches the screen: Button1's clicked signal calls
// Button1Click through TApplication::deliver, which turns an error into the
// error dialog. Button1Click runs the plotter's command on PaintBox1, whose
// canvas (picture/plot_canvas.h) sends each call to the picture of record, to
// the screen's picture when the screen has another device pixel ratio, and
// into the drawing record. When the command returns or fails, the drawing
// area asks Qt for one update of the pixels whose colour changed (the
// pictures compare their tiles with what they were); Qt's paint event copies
// them into the window's backing store, and Qt flushes that to the screen.
// The window's place is WindowPlacement's.
#pragma once

#include <QMargins>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class FieldHistory;
class QLabel;
class QLineEdit;
class QPushButton;
class TPaintBox;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The components, bound by name to the layout description (tform1.ui),
    // owned by the form.
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TPaintBox *PaintBox1 = nullptr;

    // The plot command, run by a click on Button1.
    void Button1Click();
    void getCoords();
    void setCoefficients(std::int32_t i);
    void drawSpline();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onButton1Clicked();
    // Draws the last successful plot again, from the points it read, with
    // or without its control points.
    void redrawLastPlot();

    // The points the last successful plot read; none before one.
    std::optional<std::vector<QPointF>> lastPlot_;
    // PaintBox1 keeps these distances to the four edges of the window.
    QMargins paintBoxAnchors_;
    // The bounds on the two fields' undo histories, owned by the fields.
    FieldHistory *edit1History_ = nullptr;
    FieldHistory *edit2History_ = nullptr;
};

// The main window, once the program has made it.
extern TForm1 *Form1;
