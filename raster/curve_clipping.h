// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The part of the true curve inside a rectangle, for the vector documents of
// the curve itself: as the lines of the pixel picture are, the curve is cut
// to what can show before it is written, so that no reader meets numbers
// far beyond the page.
#pragma once

#include "plot/curve_beziers.h"

#include "raster/geometry.h"

#include <vector>

namespace raster {

// A rectangle of real coordinates by its edges, all inclusive.
struct Bounds {
    double left, top, right, bottom;
};

// One connected run of segments: each starts where the one before ended.
using CurveRun = std::vector<Unit1::PathSegment>;

// The parts of the segments inside `area`, cut exactly where they cross its
// edges, as runs: a run ends where the curve leaves the area.
std::vector<CurveRun> clippedCurve(const std::vector<Unit1::PathSegment> &segments, const Bounds &area);

// The curve's segments moved onto the pixels' centres, as the lines of the
// vector documents are, and cut just beyond an area of that size (where a
// pen's half can still show).
std::vector<CurveRun> shownPartOfCurve(const std::vector<Unit1::PathSegment> &segments, Size area);

} // namespace raster
