// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve as comma-separated values, for a spreadsheet or a script: the
// points sampled as the plot command samples them, then the control points.
#pragma once

#include "plot/curve_kind.h"
#include "plot/unit1.h"

#include <QByteArray>

#include <vector>

// Two blocks, each under its own heading line and the second after an empty
// line: "piece,t,x,y" with a row for every sample of every piece drawn
// (pieces from 1, t from 0 as the samples step, then 1 for the piece's
// end), and "point,x,y" with a row for every control point (from 1). Values
// in input units, each the shortest decimal that reads back to the same
// double. A range error ends the samples where it stopped the drawing.
QByteArray curveCsvOf(const std::vector<Unit1::TablePoint> &points, const Unit1::CurveKind &kind,
                      const Unit1::TracedCurve &traced);
