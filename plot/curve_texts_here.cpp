// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_texts_here.h"

namespace Unit1 {

// Reads the saved texts back under the given settings and compares the result with the stored
// points, rewriting only when the two differ.
PointListTexts curveTextsHere(const SavedCurve &curve, const TFormatSettings &settings)
{
    const PointListTexts saved{curve.countText, curve.coordinatesText};
    if (curve.points.empty() || readPointList(saved, settings) == curve.points)
        return saved;
    return textsReadingTo(saved, curve.points, settings);
}

} // namespace Unit1
