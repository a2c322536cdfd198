// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// De Boor's construction in the picture: with Show Construction on, the
// point it finds on the curve is dragged along the curve (a press on it and
// moves, the parameter following the curve's point nearest the pointer),
// Ctrl+Right and Ctrl+Left move the parameter by a hundredth of the curve's
// range (with Shift a tenth) while the area has the keys, and the tooltip
// over the point tells the parameter and the point. The parameter is the
// document's option; the picture's description tells it too
// (constructionDescription).
#pragma once

#include <QObject>

#include <optional>

class CurveDocument;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class TPaintBox;

class ConstructionEditor : public QObject {
    Q_OBJECT

public:
    // Owned by area; the document outlives it. Made after the point editor,
    // so that it sees the area's events first.
    ConstructionEditor(TPaintBox &area, CurveDocument &document);

    bool isDragging() const { return dragging_; }
    // The curve's parameter whose point lies nearest the pixel; none
    // without a curve.
    std::optional<double> parameterNear(QPointF pixel) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onThePoint(QPointF pixel) const;
    bool key(const QKeyEvent &event);
    bool showTip(const QHelpEvent &event);
    void moveTo(double at);

    TPaintBox &area_;
    CurveDocument &document_;
    bool dragging_ = false;
};
