// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What an undo step sets the curve back or forward to: the two fields'
// texts as they stand, and the texts the picture was drawn from. The two
// differ where a person typed without plotting; keeping both is what lets an
// undo bring typed text back without drawing it.
#pragma once

#include "plot/point_list_edit.h"

#include <optional>
#include <vector>

namespace editing {

struct CurveState {
    Unit1::PointListTexts fields;
    std::optional<Unit1::PointListTexts> drawn; // none before the first plot
    // The knots a person set, t0 .. t(m+k); none for the ends' own. Drawn
    // where they fit the points drawn and the kind, kept aside where not.
    std::vector<double> knots;

    friend bool operator==(const CurveState &, const CurveState &) = default;
};

} // namespace editing
