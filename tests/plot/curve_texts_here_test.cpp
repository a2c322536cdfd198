// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A kept curve opened under a locale: the texts as saved where they read to
// the kept points here, else rewritten from the exact values, every token
// that reads the same kept as typed.
#include "plot/curve_texts_here.h"
#include "plot/point_list_edit.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Unit1;

constexpr TFormatSettings pointLocale{'.', ','};
constexpr TFormatSettings commaLocale{',', '.'};

struct Opening {
    std::string name;
    TFormatSettings savedUnder;
    std::string count, coordinates;
    TFormatSettings openedUnder;
    std::string expectedCoordinates;
};

const Opening openings[] = {
    {"same_locale", pointLocale, "4", "10, 10, 40.5, 60, 80, 60, 110, 10", pointLocale,
     "10, 10, 40.5, 60, 80, 60, 110, 10"},
    {"fraction_under_a_comma_locale", pointLocale, "4", "10, 10, 40.5, 60, 80, 60, 110, 10", commaLocale,
     "10, 10, 405e-1, 60, 80, 60, 110, 10"},
    {"whole_numbers_read_the_same", pointLocale, "4", "10, 10, 40, 60, 80, 60, 110, 10", commaLocale,
     "10, 10, 40, 60, 80, 60, 110, 10"},
    {"other_spellings_kept", pointLocale, "4", "+10, $A, 0040.5, %111100, 1e1, 60, 110, &12", commaLocale,
     "+10, $A, 405e-1, %111100, 1e1, 60, 110, &12"},
    {"exponent_form_reads_everywhere", commaLocale, "4", "10, 10, 405e-1, 60, 80, 60, 110, 10", pointLocale,
     "10, 10, 405e-1, 60, 80, 60, 110, 10"},
    {"dropped_commas_read_the_same", pointLocale, "2", "1,000, 5, 7.5, 7", commaLocale, "1,000, 5, 75e-1, 7"},
    {"a_third_of_something", pointLocale, "1", "0.3333333333333333, 1", commaLocale, "3333333333333333e-16, 1"},
};

// Kept texts that do not read to the kept points (another program wrote a
// control character into them): written anew with the list's commas.
struct Rewritten {
    std::string name;
    std::string coordinates;
    std::string expectedCoordinates;
};

const Rewritten rewrittenOnes[] = {
    {"a_control_character_joins_the_last_two", "10, 10, 40, 60, 80, 60, 110,\x01" "10",
     "10, 10, 40, 60, 80, 60, 110, 10"},
    {"a_control_character_mid_list", "10, 10, 40,\x1b" "60, 80, 60, 110, 10", "10, 10, 40, 60, 80, 60, 110, 10"},
};

class CurveTextsHere : public testing::TestWithParam<Opening> {};

TEST_P(CurveTextsHere, ReadToTheKeptPoints)
{
    const Opening &opening = GetParam();
    SavedCurve curve;
    curve.countText = opening.count;
    curve.coordinatesText = opening.coordinates;
    const auto points = readPointList({opening.count, opening.coordinates}, opening.savedUnder);
    ASSERT_TRUE(points);
    curve.points = *points;
    curve.decimalSeparator = opening.savedUnder.DecimalSeparator;

    const PointListTexts here = curveTextsHere(curve, opening.openedUnder);
    EXPECT_EQ(here.count, opening.count);
    EXPECT_EQ(here.coordinates, opening.expectedCoordinates);
    EXPECT_EQ(readPointList(here, opening.openedUnder), curve.points);
}

INSTANTIATE_TEST_SUITE_P(Locales, CurveTextsHere, testing::ValuesIn(openings), testing_support::CaseName{});

class CurveTextsRewritten : public testing::TestWithParam<Rewritten> {};

TEST_P(CurveTextsRewritten, KeepTheListsSeparators)
{
    const Rewritten &c = GetParam();
    SavedCurve curve;
    curve.countText = "4";
    curve.coordinatesText = c.coordinates;
    curve.points = {{10, 10}, {40, 60}, {80, 60}, {110, 10}};
    const PointListTexts here = curveTextsHere(curve, pointLocale);
    EXPECT_EQ(here.count, "4");
    EXPECT_EQ(here.coordinates, c.expectedCoordinates);
    EXPECT_EQ(readPointList(here, pointLocale), curve.points);
}

INSTANTIATE_TEST_SUITE_P(Texts, CurveTextsRewritten, testing::ValuesIn(rewrittenOnes), testing_support::CaseName{});

// A curve whose texts never read keeps them: there is nothing to write them
// from, and a person's text is never lost.
TEST(CurveTextsHereWithoutPoints, KeepsTheTexts)
{
    SavedCurve curve;
    curve.countText = "4";
    curve.coordinatesText = "10, 10, garbage";
    const PointListTexts here = curveTextsHere(curve, commaLocale);
    EXPECT_EQ(here, (PointListTexts{"4", "10, 10, garbage"}));
}

} // namespace
