// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A kept curve as a small text of its own, the one every picture carries:
// a version line, then one "key value" line per field, written in this
// order (the options' lines in their table's, curve_option_table.h):
//
//   spline-curve 1
//   count 4
//   coordinates 10, 10, 40.5, 60, 80, 60, 110, 10
//   decimal-separator .
//   points 4
//   point 10 10
//   ...
//   control-points no
//   segment-joins no
//   degree 3
//   ends open
//   knots 0 1 2 2.5 4 5 6 7    (only for knots a person set)
//
// Texts keep every byte: a byte outside printable ASCII, and each of
// % < > & " ', is written as %XX, so the whole text is printable ASCII that
// needs no escaping in XML, a PNG text chunk or a PDF stream. Numbers are the
// shortest decimal that reads back to the same double, whatever the locale.
// The reader takes the lines in any order, each once (the points' lines
// right after their number), gives an option left out its default, and
// refuses with why a line it does not know (a newer version's, maybe, which
// dropped would open the file as another curve) or a value that is not
// exactly as the writer writes it.
#pragma once

#include "plot/saved_curve.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Unit1 {

inline constexpr int curveTextVersion = 1;
// More than any field can hold, escaped: a longer text is refused unread.
inline constexpr std::size_t largestCurveText = std::size_t{64} << 20;

std::string curveText(const SavedCurve &curve);

struct CurveTextRead {
    std::optional<SavedCurve> curve;
    // Why there is none, as the end of a sentence ("its curve is ...").
    std::string why;
};
CurveTextRead readCurveText(std::string_view text);

} // namespace Unit1
