// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A curve as a person made it, as it is kept in the pictures the program
// saves and read back from them: both fields' texts as typed, the exact
// values of the points they read to, the decimal separator they were read
// with, and the curve's options. Plain data: writing it into a file and
// reading it back are the curve file's business.
#pragma once

#include "plot/curve_options.h"
#include "plot/point_list_edit.h"
#include "plot/unit1.h"

#include <string>
#include <vector>

namespace Unit1 {

struct SavedCurve {
    std::string countText; // UTF-8, as the count field held it
    std::string coordinatesText; // UTF-8, as the coordinates field held it
    std::vector<TablePoint> points; // what the texts read to, exactly
    char decimalSeparator = '.'; // the one the texts were read with
    CurveOptions options;

    friend bool operator==(const SavedCurve &, const SavedCurve &) = default;
};

// The curve a plot keeps, for the window and the command line alike: the
// texts it drew, the points they read to, the separator they were read with.
SavedCurve keptCurveOf(const PointListTexts &drawn, const PointTable &points, const CurveOptions &options,
                       char decimalSeparator);

// A kept curve with how far its drawing went: what every picture of it is
// written from (the curve's own vector formats draw only as far).
struct DrawnCurve {
    SavedCurve curve;
    TracedCurve traced;
};

} // namespace Unit1
