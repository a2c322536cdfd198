// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The point the keys act on, and what the area tells of the points: a ring
// around the selected point's marker, over the picture (the picture itself
// stays what SPLINE draws); the tooltip over a marker, with the point's
// number and its coordinates as the list holds them; and the picture's
// description for a screen reader, with a sentence on the selected point
// after what was drawn. It follows the document's picture and options and
// the area's keys; PointEditor chooses the point.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>

class CurveDocument;
class QHelpEvent;
class TPaintBox;

class PointSelection : public QObject {
    Q_OBJECT

public:
    // Owned by area; the document outlives it.
    PointSelection(TPaintBox &area, const CurveDocument &document);

    // None before one is chosen, or when a drawing since read fewer points.
    std::optional<std::size_t> selected() const;
    void select(std::optional<std::size_t> point);

    // How far the ring reaches from the marker's centre: two pixels clear of
    // the marker, two pixels thick.
    static int ringReach();

signals:
    // Another point chosen, or none.
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeRing();
    bool showTip(const QHelpEvent &event);
    void describe();

    TPaintBox &area_;
    const CurveDocument &document_;
    std::optional<std::size_t> selected_;
    QWidget *ring_ = nullptr;
};
