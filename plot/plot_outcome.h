// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A plot that tells what it drew: the points the texts read to, how far the
// curve got, and the error that stopped it. It works in a state of its own
// and leaves nothing behind, so that every curve (a window's, each of a
// batch's threads') is drawn without seeing another.
#pragma once

#include "plot/curve_options.h"
#include "plot/errors.h"
#include "plot/point_list_edit.h"
#include "plot/unit1.h"

#include <optional>
#include <string_view>

namespace Unit1 {

struct PlotOutcome {
    // Whether the texts read; when they did not, the error is the reading's
    // and the area was only cleared.
    bool pointsRead = false;
    // What they read to, in input order: the points the markers show. None
    // when they did not read, or for a count of none or fewer.
    PointTable points;
    TracedCurve traced;
    // Why the plot stopped; none when it drew all.
    std::optional<Exception> error;
};

// The plot command with the options: clears the area, reads the texts into
// state, then draws the control points (when shown), the curve of the kind
// and its joins (when shown). Throws as the plot command does; outcome
// follows every step, so that it tells what was done when an error leaves.
void plotOnto(PlotterState &state, TDrawingArea &area, std::string_view countText,
              std::string_view coordinatesText, const CurveOptions &options, PlotOutcome &outcome);

// The same with the error kept in the outcome, never thrown.
PlotOutcome plotCurve(PlotterState &state, TDrawingArea &area, const PointListTexts &texts,
                      const CurveOptions &options);
// In a state of its own, gone with the call.
PlotOutcome plotCurve(TDrawingArea &area, const PointListTexts &texts, const CurveOptions &options);

// The outcome's picture again, with options of the kind it was drawn with
// (the marks may differ): cleared, then drawn from the points it read; a
// curve stopped by a range error stops at the same place again, without
// raising it twice; after a plot that read none, the cleared area alone.
void drawOutcome(PlotterState &state, TDrawingArea &area, const PlotOutcome &outcome,
                 const CurveOptions &options);

} // namespace Unit1
