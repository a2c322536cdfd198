// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve as it last stood, kept in the state folder within a quarter of
// a second of every plot and every edit (and at close), so that "Open Last Curve" brings it back after
// any end of the program, a crash or a kill too. It is the curve's own text
// (plot/curve_text.h), written through a new file that takes the name only
// once it is whole: a kill in the middle of a write leaves the curve before.
#pragma once

#include "plot/saved_curve.h"

#include <QString>

#include <optional>

inline constexpr char lastCurveFileName[] = "last-curve";

// Keeps curve; the reason when it could not, empty once kept.
QString keepLastCurve(const Unit1::SavedCurve &curve);

struct LastCurveRead {
    std::optional<Unit1::SavedCurve> curve;
    // Why there is none, a sentence for a dialog.
    QString message;
};
LastCurveRead readLastCurve();

// What a kill left of a write in the state folder, settled at start before
// anything is kept: an unfinished last curve that is whole (it was killed
// while it went to the disk) and newer than the one kept takes its place,
// anything else is removed.
void settleUnfinishedState();
