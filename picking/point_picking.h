// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where the pointer meets the control points, without a GUI: which marker
// it is on, which side of the control polygon, and the values a point
// dragged to a pixel takes. Pixels are the drawing area's own (logical)
// pixels, as the plotter draws; the desktop window and the web page ask the
// same questions here.
#pragma once

#include "plot/format_settings.h"
#include "plot/unit1.h"

#include "raster/geometry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace picking {

// How far from a marker's centre, in pixels along each axis, a press still
// takes it: the marker and two pixels around it.
inline constexpr int markerGrabReach = 4;

// The point whose marker is at pixel in an area of this size: the last drawn,
// which lies on top, where markers overlap; none off every drawn marker.
std::optional<std::size_t> markerAt(const std::vector<Unit1::TablePoint> &points, raster::Point pixel,
                                    raster::Size area);

// How far from a side of the control polygon, in pixels, a double-click
// still lands on it.
inline constexpr double sideGrabReach = 3.0;

// The side of the control polygon at pixel, given as the index of its first
// point: the last drawn where sides cross; none off every side drawn.
std::optional<std::size_t> sideAt(const std::vector<Unit1::TablePoint> &points, raster::Point pixel);

// The values of a point whose marker is dragged to pixel, kept inside
// bounds: x in fifths of a unit (one pixel) where settings let a fraction be
// typed, else in whole units, like y always. The marker of the result lies
// inside bounds, unless bounds are narrower than a unit.
Unit1::TablePoint draggedTo(raster::Point pixel, const raster::Rect &bounds, const Unit1::TFormatSettings &settings);

} // namespace picking
