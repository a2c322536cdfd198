// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The module's own entry points that its other parts call as the page
// does: a text into a slot, and the plot command on the slots' texts.
#pragma once

#include "plot/curve_kind.h"

#include <cstdint>
#include <vector>

extern "C" {
char *splineIn(int slot, int size);
int splinePlot(int width, int height, double devicePixelRatio);
}

// The knots the next plots are drawn with (none: the ends' own), as the
// history's state has them.
void setDrawnKnots(const std::vector<double> &knots);
// The knots the curve last read keeps (none when it keeps none).
const std::vector<double> &knotsRead();
// The degree and ends the page's view sets, and the points the last plot read.
const Unit1::CurveKind &viewKind();
std::int32_t drawnPointCount();

// The slots splineIn writes the two fields' texts into.
enum EntrySlot { countEntry = 0, coordinatesEntry = 1 };
