// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve clipping of the pixel routines (raster/curve_clipping.h) with
// Qt's rectangles and sizes, for the vector documents of the curve itself.
#pragma once

#include "picture/qt_geometry.h"

#include "raster/curve_clipping.h"

#include <QRectF>
#include <QSize>

#include <vector>

using raster::CurveRun;

inline std::vector<CurveRun> clippedCurve(const std::vector<Unit1::PathSegment> &segments, const QRectF &area)
{
    return raster::clippedCurve(segments, raster::Bounds{area.left(), area.top(), area.right(), area.bottom()});
}

inline std::vector<CurveRun> shownPartOfCurve(const std::vector<Unit1::PathSegment> &segments, QSize area)
{
    return raster::shownPartOfCurve(segments, rasterSize(area));
}
