// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a picture shows beside the points: the curve's kind and the marks
// drawn with it. Given to every plot; kept with the curve in a file.
#pragma once

#include "plot/curve_kind.h"

namespace Unit1 {

struct CurveOptions {
    // Each point marked, all joined in order by a polygon, beneath the curve.
    bool controlPointsShown = false;
    // A mark where one piece of the curve ends and the next begins.
    bool segmentJoinsShown = false;
    CurveKind kind;

    friend bool operator==(const CurveOptions &, const CurveOptions &) = default;
};

} // namespace Unit1
