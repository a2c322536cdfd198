// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// What the drawing area tells a screen reader for every count a click can
// read, the ends of the range included.
#include "window/picture_description.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// One row of the table: a count and the exact text expected for it, punctuation and singular or
// plural included.
struct DescriptionCase {
    const char *name;
    std::int32_t count;
    const char *description;
    // GoogleTest finds this by argument-dependent lookup and shows the case by its name; without
    // it the struct would be printed as raw bytes.
    friend void PrintTo(const DescriptionCase &c, std::ostream *out) { *out << c.name; }
};

class DrawnPictureDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DrawnPictureDescription, CountsPointsAndSegments)
{
    // One side is a std::string, so the texts are compared by content, not by pointer.
    EXPECT_EQ(drawnPictureDescription(GetParam().count).toStdString(), GetParam().description);
}

// From four points on there are count - 3 segments: 4 gives 1, in the singular, and 30 gives 27.
// The lowest 32-bit count shares zero's text; 3 taken from it would no longer fit the type.
INSTANTIATE_TEST_SUITE_P(
    Counts, DrawnPictureDescription,
    testing::Values(
        DescriptionCase{"lowest", std::numeric_limits<std::int32_t>::min(), "No control points: only the frame is drawn."},
        DescriptionCase{"zero", 0, "No control points: only the frame is drawn."},
        DescriptionCase{"one", 1, "1 control point: too few for a segment, only the frame is drawn."},
        DescriptionCase{"three", 3, "3 control points: too few for a segment, only the frame is drawn."},
        DescriptionCase{"four", 4, "4 control points, 1 segment drawn."},
        DescriptionCase{"thirty", 30, "30 control points, 27 segments drawn."}),
    testing_support::CaseName());

struct KindDescriptionCase {
    const char *name;
    std::int32_t count;
    // Filled in the rows as {degree, ends}.
    Unit1::CurveKind kind;
    const char *description;
    friend void PrintTo(const KindDescriptionCase &c, std::ostream *out) { *out << c.name; }
};

class KindPictureDescription : public testing::TestWithParam<KindDescriptionCase> {};

// Given a kind, the text also names its degree and ends, which the call with a count alone leaves
// out.
TEST_P(KindPictureDescription, NamesTheKindAndWhatItTakes)
{
    EXPECT_EQ(drawnPictureDescription(GetParam().count, GetParam().kind).toStdString(), GetParam().description);
}

// Here a segment takes degree + 1 points: 6 for the clamped quintic, 4 for the closed cubic.
// Closed ends give a segment for each point, so 4 points give 4, where the open cubic above gives
// 1. Without points the kind goes unmentioned.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindPictureDescription,
    testing::Values(
        KindDescriptionCase{"none", 0, {2, Unit1::CurveEnds::open}, "No control points: only the frame is drawn."},
        KindDescriptionCase{"tooFewForAQuintic", 5, {5, Unit1::CurveEnds::clamped},
                            "5 control points: too few for a segment of degree 5 with clamped ends, which takes 6; "
                            "only the frame is drawn."},
        KindDescriptionCase{"oneLine", 2, {1, Unit1::CurveEnds::open},
                            "2 control points, 1 segment of degree 1 with open ends drawn."},
        KindDescriptionCase{"closedCubic", 4, {3, Unit1::CurveEnds::closed},
                            "4 control points, 4 segments of degree 3 with closed ends drawn."},
        KindDescriptionCase{"threeForACubic", 3, {3, Unit1::CurveEnds::closed},
                            "3 control points: too few for a segment of degree 3 with closed ends, which takes 4; "
                            "only the frame is drawn."}),
    testing_support::CaseName());

TEST(FailedPictureDescription, GivesTheMessageWithOneFullStop)
{
    EXPECT_EQ(failedPictureDescription(QStringLiteral("\"x\" is an invalid integer")).toStdString(),
              "Drawing stopped: \"x\" is an invalid integer.");
    // A message that already ends in a full stop gets no second one.
    EXPECT_EQ(failedPictureDescription(QStringLiteral("Ends in one.")).toStdString(), "Drawing stopped: Ends in one.");
}

} // namespace
