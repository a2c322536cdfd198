// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a picture shows beside the points: the curve's kind and the marks
// drawn with it. Given to every plot; kept with the curve in a file.
#pragma once

#include "plot/curve_kind.h"

#include <optional>
#include <utility>

namespace Unit1 {

struct CurveOptions {
    // Written {control points, joins, kind} where there is no construction.
    CurveOptions(bool controlPoints = false, bool segmentJoins = false, CurveKind kind_ = {},
                 std::optional<double> construction = std::nullopt)
        : controlPointsShown(controlPoints), segmentJoinsShown(segmentJoins), kind(std::move(kind_)),
          constructionAt(construction)
    {
    }

    // Each point marked, all joined in order by a polygon, beneath the curve.
    bool controlPointsShown = false;
    // A mark where one piece of the curve ends and the next begins.
    bool segmentJoinsShown = false;
    CurveKind kind;
    // Where de Boor's construction is drawn over the curve, on its knots'
    // parameter; none, the default, draws none.
    std::optional<double> constructionAt;

    friend bool operator==(const CurveOptions &, const CurveOptions &) = default;
};

} // namespace Unit1
