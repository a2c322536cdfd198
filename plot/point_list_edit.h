// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Editing the point list in its own text: a point moved, inserted or
// removed changes only the tokens that must change (and the count when the
// number of points does), so that every other token keeps its text as typed
// (hex, binary, "1,000", leading zeros, separators). Every text written is
// read back before it is given out: it reads, as getCoords reads it, to the
// very table intended.
//
// Each edit starts from the table that is drawn. When the texts given do not
// read to it (they were edited since, or never plotted), they are first made
// to: every token, and the count, that reads to its value there stays as it
// is; each other one is written anew from the table, keeping the commas that
// trailed it, and missing ones are added at the end, separated as the list's
// tokens are (the token that ended the text gaining its separator).
#pragma once

#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Unit1 {

using PointTable = std::vector<TablePoint>;

// The two fields' texts.
struct PointListTexts {
    std::string count;
    std::string coordinates;

    friend bool operator==(const PointListTexts &, const PointListTexts &) = default;
};

// The table the texts read to under settings, as getCoords reads it; none
// where getCoords would fail. A count of none or fewer reads no point.
std::optional<PointTable> readPointList(const PointListTexts &texts, const TFormatSettings &settings);

// A text for x that reads back, under settings, as exactly x: plain digits
// with the locale's decimal separator where that reads back, else the digits
// as a whole number with a power of ten ("122e-1"), for a fraction where the
// decimal separator cannot be typed (the comma, which the scanner drops; the
// space, which ends a token). None for a value that is not finite.
std::optional<std::string> xText(double x, const TFormatSettings &settings);
// Whether an x with a fraction can be typed with the decimal separator.
bool fractionsReadBack(const TFormatSettings &settings);

// Texts that read to table, keeping what of texts already reads to it.
PointListTexts textsReadingTo(const PointListTexts &texts, const PointTable &table,
                              const TFormatSettings &settings);

// Point p of table, 0 <= p < its size, moved to `to`: the texts for the
// table that results. A coordinate that keeps its value keeps its token.
PointListTexts movePoint(const PointListTexts &texts, const PointTable &table, std::size_t p, TablePoint to,
                         const TFormatSettings &settings);

// point inserted at position at (0 <= at <= the table's size; the points
// from there on move one up), the count raised by one. Refused, with an
// EConvertError that says so, when the table has maxPoints already.
PointListTexts insertPoint(const PointListTexts &texts, const PointTable &table, std::size_t at, TablePoint point,
                           const TFormatSettings &settings);

// Point p's two tokens as they stand in the coordinate text, commas dropped
// as the scanner drops them; none when the text ends before them.
std::optional<std::pair<std::string, std::string>> pointTokens(const std::string &coordinates, std::size_t p);

// Point p of table removed, with its separator; the count lowered by one.
PointListTexts removePoint(const PointListTexts &texts, const PointTable &table, std::size_t p,
                           const TFormatSettings &settings);

} // namespace Unit1
