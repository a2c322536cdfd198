// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where the pointer meets the control points: which marker it is on, and
// the values a point dragged to a pixel takes. Pixels are the drawing area's
// own (logical) pixels, as the plotter draws.
#pragma once

#include "plot/format_settings.h"
#include "plot/unit1.h"

#include "picking/point_picking.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <vector>

using picking::markerGrabReach;

// The point whose marker is at pixel in an area of this size: the last drawn,
// which lies on top, where markers overlap; none off every drawn marker.
std::optional<std::size_t> markerAt(const std::vector<Unit1::TablePoint> &points, QPoint pixel, QSize area);

using picking::sideGrabReach;

// The side of the control polygon at pixel, given as the index of its first
// point: the last drawn where sides cross; none off every side drawn.
std::optional<std::size_t> sideAt(const std::vector<Unit1::TablePoint> &points, QPoint pixel);

// The values of a point whose marker is dragged to pixel, kept inside
// bounds: x in fifths of a unit (one pixel) where settings let a fraction be
// typed, else in whole units, like y always. The marker of the result lies
// inside bounds, unless bounds are narrower than a unit.
Unit1::TablePoint draggedTo(QPoint pixel, const QRect &bounds, const Unit1::TFormatSettings &settings);
