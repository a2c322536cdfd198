// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The part of the curve the chosen point weighs on, marked over the picture
// in the chosen function's colour while the basis panel shows: the local
// support the panel shows along its axis, seen on the curve. Over the
// picture, which stays what SPLINE draws; the mouse goes through it.
#pragma once

#include <QPolygonF>
#include <QWidget>

#include <vector>

class SupportOverlay : public QWidget {
public:
    explicit SupportOverlay(QWidget *area);

    // The runs of the curve to mark, in the area's pixels; none hides it.
    void setRuns(std::vector<QPolygonF> runs);
    const std::vector<QPolygonF> &runs() const { return runs_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Follows the area's size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QPolygonF> runs_;
};
