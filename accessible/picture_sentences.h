// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a screen reader is told of the drawing area, without a GUI: how many
// control points and segments a plot drew, or that nothing was and why, and
// the point the keys act on. The window and the web page say the same.
#pragma once

#include "plot/curve_kind.h"
#include "plot/unit1.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace accessible {

// After a plot that drew the curve of pointCount points; a kind other than
// the default is named, and too few points for it say how many it takes.
std::string drawnPicture(std::int32_t pointCount, const Unit1::CurveKind &kind = {});
// After a plot that stopped with this error message (UTF-8).
std::string failedPicture(std::string_view message);
// The point the keys act on: its number, of how many, and its coordinates as
// the point list would write them.
std::string selectedPoint(std::size_t point, std::size_t count, std::string_view x, std::string_view y);
// De Boor's construction at parameter at of the curve on points: where it
// is in the curve's range, the point it finds and the control points it
// uses; that it shows nothing when at lies outside the range.
std::string construction(const Unit1::CurveKind &kind, const std::vector<Unit1::TablePoint> &points, double at);
// Before the first plot.
std::string blankPicture();

} // namespace accessible
