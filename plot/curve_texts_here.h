// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The texts a kept curve opens with under this locale's separators. A curve
// saved under another locale may read differently here (40.5 saved with a
// point reads as 405 where the comma is the decimal separator): then the
// coordinates are written anew from the exact values, every token that
// reads the same here kept as typed.
#pragma once

#include "plot/format_settings.h"
#include "plot/point_list_edit.h"
#include "plot/saved_curve.h"

namespace Unit1 {

// The curve's own texts when they read, under settings, to its points (or
// when it keeps no points: then nothing can be rewritten); else texts that
// read to them, by textsReadingTo.
PointListTexts curveTextsHere(const SavedCurve &curve, const TFormatSettings &settings);

} // namespace Unit1
