// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing area. It hands the plotter its canvas (PlotCanvas), which
// keeps the drawing record; the screen's picture (ScreenPicture) is brought
// up to the record after each click, resize and change of colours, and Qt is
// asked to repaint what that changed. Its paint event copies the exposed
// part of the screen's picture to the window; the picture survives being
// covered, exposed and resized. What is copied and saved is drawn from the
// record at one device pixel per pixel.
#pragma once

#include "document/drawing_surface.h"
#include "picture/plot_canvas.h"
#include "picture/screen_picture.h"

#include "plot/canvas.h"
#include "plot/saved_curve.h"

#include <QImage>
#include "plot/curve_option_table.h"
#include "plot/curve_options.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QAction;

class TPaintBox : public QWidget, public Unit1::TDrawingArea, public DrawingSurface {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // The canvas's size follows the widget's (resizeEvent); a hidden widget
    // gets its resize event late, so the size is the canvas's own.
    std::int32_t Width() const override { return canvas_.size().width(); }
    std::int32_t Height() const override { return canvas_.size().height(); }
    Unit1::TCanvas &Canvas() override { return canvas_; }

    // The picture as it stands, one device pixel per logical pixel: what is
    // copied and saved.
    QImage picture() const;
    // What the drawing is made of since the last clear, for the SVG.
    const DrawingRecord &drawingRecord() const { return canvas_.record(); }
    // The picture the window was last painted from, at its device pixel ratio.
    QImage shownPicture() const;

    // The canvas takes the widget's size now, before a drawing: a hidden
    // widget gets its resize event late.
    void followSize();
    // Brings the screen's picture up to the drawing and asks for a repaint
    // of what that changed.
    void showChanges();
    // A drawing on the area: the size followed first, the changes shown
    // after, however it ends.
    void drawWith(const std::function<void(Unit1::TDrawingArea &)> &draw) override;

    // Copy Picture and Save Picture As..., offered by the context menu; the
    // window gives the second its Ctrl+S.
    QAction *copyAction() const { return copyAction_; }
    QAction *saveAction() const { return saveAction_; }
    // What Save Picture As does: asks where, saves; false when nothing was
    // saved.
    bool savePicture();
    // The curve's options, from their table and in its order: a switch as
    // a check item, off at start; any other as a submenu of its choices,
    // one checked, the default at start.
    struct OptionItem {
        const Unit1::CurveOption *option;
        QAction *action;
        std::string value; // a choice's; empty for a switch's item
    };
    const std::vector<OptionItem> &optionItems() const { return optionItems_; }
    // A switch's item, and a submenu's items, by the option's key.
    QAction *optionAction(std::string_view key) const;
    QList<QAction *> optionChoices(std::string_view key) const;
    // Show Control Points and Show Segment Joins; the Degree submenu's items,
    // 1 to 5, and the Ends submenu's (Open, Clamped, Closed).
    QAction *controlPointsAction() const { return optionAction("control-points"); }
    QAction *segmentJoinsAction() const { return optionAction("segment-joins"); }
    QList<QAction *> degreeActions() const { return optionChoices("degree"); }
    QList<QAction *> endsActions() const { return optionChoices("ends"); }
    // Checks the items of the options.
    void showOptions(const Unit1::CurveOptions &options);
    // The curve a saved picture keeps, asked for at each save: the window's,
    // which knows the fields.
    void setKeptCurve(std::function<Unit1::DrawnCurve()> keptCurve) { keptCurve_ = std::move(keptCurve); }
    Unit1::DrawnCurve keptCurve() const { return keptCurve_(); }
    // Open..., Open Recent and Open Last Curve, offered by the context menu
    // after saving; the window owns them.
    void setOpenActions(QList<QAction *> actions) { openActions_ = std::move(actions); }
    // Show Basis Functions and Show Construction, offered last; the window
    // owns them.
    void setViewActions(QList<QAction *> actions) { viewActions_ = std::move(actions); }

signals:
    // Save Picture As wrote the picture, with its curve, to path.
    void pictureSaved(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The picture looks the same with the keys or without: unlike QWidget's
    // own, these repaint nothing (a press that starts a drag gives the keys).
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRgb backgroundColor() const;

    PlotCanvas canvas_;
    ScreenPicture screen_;
    QAction *copyAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    std::vector<OptionItem> optionItems_;
    QList<QAction *> openActions_;
    QList<QAction *> viewActions_;
    std::function<Unit1::DrawnCurve()> keptCurve_ = [] { return Unit1::DrawnCurve{}; };
};
