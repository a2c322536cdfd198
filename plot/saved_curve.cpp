// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/saved_curve.h"

namespace Unit1 {

// Copies each argument into a new curve without reading the texts again, so the caller must pass
// points that drawn reads to under this same decimalSeparator.
SavedCurve keptCurveOf(const PointListTexts &drawn, const PointTable &points, const CurveOptions &options,
                       char decimalSeparator)
{
    SavedCurve curve;
    curve.countText = drawn.count;
    curve.coordinatesText = drawn.coordinates;
    curve.points = points;
    curve.decimalSeparator = decimalSeparator;
    curve.options = options;
    return curve;
}

} // namespace Unit1
