// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A curve as a person made it, as it is kept in the pictures the program
// saves and read back from them: both fields' texts as typed, the exact
// values of the points they read to, the decimal separator they were read
// with, and the view options. Plain data: writing it into a file and reading
// it back are the curve file's business.
#pragma once

#include "plot/curve_kind.h"
#include "plot/unit1.h"

#include <string>
#include <vector>

namespace Unit1 {

struct SavedCurve {
    std::string countText; // UTF-8, as the count field held it
    std::string coordinatesText; // UTF-8, as the coordinates field held it
    std::vector<TablePoint> points; // what the texts read to, exactly
    char decimalSeparator = '.'; // the one the texts were read with
    bool controlPointsShown = false;
    bool segmentJoinsShown = false;
    CurveKind kind;

    friend bool operator==(const SavedCurve &, const SavedCurve &) = default;
};

} // namespace Unit1
