// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Tracing a curve of any kind from the general evaluator, as the uniform
// cubic's segments are traced: the plot command's way for every kind but
// the default.
#pragma once

#include "plot/canvas.h"
#include "plot/curve_kind.h"
#include "plot/unit1.h"

namespace Unit1 {

// Every piece of the kind's curve on the point table, in order, each as
// drawSpline traces a segment: samples at paramT = 0, 0.01, ... (repeated
// addition) while below 1, each joined to the one before, then a line to the
// piece's end. Keeps the state's curX, curY and paramT, and traced, as it
// goes; throws EOverflow where a sample leaves canvas coordinates.
void drawCurveOfKind(PlotterState &state, TCanvas &canvas, const CurveKind &kind, TracedCurve &traced);

} // namespace Unit1
