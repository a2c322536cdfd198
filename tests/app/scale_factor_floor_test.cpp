// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Scale factors a user sets are kept to ones that give a usable window
// before Qt starts: what is not a positive finite number is ignored, below
// 1 is raised to 1, too large is lowered; all else is left as it is. The
// global factor is read as Qt reads it, as one number.
#include "program/scale_factor_floor.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Table-driven checks of three functions: one cleans a setting that may hold a factor per screen,
// one cleans a setting that holds a single number, and one works out the largest factor at which a
// window fits a screen. Each row of a table becomes one test. The first two tables share this row
// type and the reason texts below, and both pass 4 as the largest factor, so their results don't
// depend on a real screen. The third has its own row type and compares numbers within a tolerance.
struct FactorCase {
    const char *name;
    const char *value;
    const char *used; // null: left as it is
    // Compared only when `used` is set, so a row that expects a change has to give its reason too.
    const char *reason = nullptr;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const FactorCase &c, std::ostream *out) { *out << c.name; }
};

// These texts are compared byte for byte with the returned reason, so a change of wording there
// has to be made here too.
constexpr const char *notANumber = "not a positive finite number";
constexpr const char *belowOne = "below 1, which Qt's widgets cannot draw";
constexpr const char *tooLarge = "too large for the window to fit the screen";

class SaneScaleFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(SaneScaleFactors, UsesOnlyPositiveFiniteFactorsFromOneToTheLargest)
{
    const FactorCase &c = GetParam();
    const std::optional<ScaleFactorChange> change = saneScaleFactors(c.value, 4);
    // A null `used` expects no change at all, which is different from a change that returns the
    // same text.
    if (!c.used) {
        EXPECT_EQ(change, std::nullopt);
        return;
    }
    // ASSERT rather than EXPECT: it leaves the test here, before an empty optional is dereferenced
    // below.
    ASSERT_TRUE(change);
    EXPECT_EQ(change->value, QByteArray(c.used));
    EXPECT_EQ(change->reason, QByteArray(c.reason));
}

// Entries between semicolons are judged one by one and a screen's name before "=" is kept:
// "1.5;0.75;2" gives "1.5;1;2". Each kind of fault is named once, joined by " or ", so
// "-1;nan;1e9" has two reasons for three bad entries. An empty entry, as in "1.5;2;;3", is no
// fault. The limit itself is allowed: 4 stays, 4.001 becomes 4. 4.9e-324 is still above zero as a
// double, so it counts as below 1, while 1e309 overflows and counts as not finite.
INSTANTIATE_TEST_SUITE_P(
    Values, SaneScaleFactors,
    ::testing::Values(FactorCase{"half", "0.5", "1", belowOne},
                      FactorCase{"justBelowOne", "0.999", "1", belowOne},
                      FactorCase{"smallest", "4.9e-324", "1", belowOne},
                      FactorCase{"one", "1", nullptr},
                      FactorCase{"twice", "2", nullptr},
                      FactorCase{"oneAndAHalf", "1.5", nullptr},
                      FactorCase{"theLargest", "4", nullptr},
                      FactorCase{"zero", "0", "1", notANumber},
                      FactorCase{"negativeZero", "-0", "1", notANumber},
                      FactorCase{"minusOne", "-1", "1", notANumber},
                      FactorCase{"minusTwo", "-2", "1", notANumber},
                      FactorCase{"minusHalf", "-0.5", "1", notANumber},
                      FactorCase{"notANumber", "nan", "1", notANumber},
                      FactorCase{"infinity", "inf", "1", notANumber},
                      FactorCase{"minusInfinity", "-inf", "1", notANumber},
                      FactorCase{"beyondDouble", "1e309", "1", notANumber},
                      FactorCase{"billion", "1e9", "4", tooLarge},
                      FactorCase{"largestDouble", "1e308", "4", tooLarge},
                      FactorCase{"justAboveTheLargest", "4.001", "4", tooLarge},
                      FactorCase{"hexLooking", "0x2", "1", notANumber},
                      FactorCase{"dollarHex", "$2", "1", notANumber},
                      FactorCase{"word", "small", "1", notANumber},
                      FactorCase{"numberThenWord", "2x", "1", notANumber},
                      FactorCase{"commaDecimal", "1,5", "1", notANumber},
                      FactorCase{"empty", "", nullptr},
                      FactorCase{"spaces", " 0.5 ", "1", belowOne},
                      FactorCase{"perScreen", "1.5;0.75;2", "1.5;1;2", belowOne},
                      FactorCase{"perScreenHostile", "-1;nan;1e9", "1;1;4", "not a positive finite number or too large for the window to fit the screen"},
                      FactorCase{"perScreenFine", "1.5;2;;3", nullptr},
                      FactorCase{"namedScreens", "HDMI-1=0.5;eDP-1=2", "HDMI-1=1;eDP-1=2", belowOne},
                      FactorCase{"namedHostile", "HDMI-1=-2;eDP-1=1e9;DP-2=x", "HDMI-1=1;eDP-1=4;DP-2=1", "not a positive finite number or too large for the window to fit the screen"},
                      FactorCase{"namedAllKinds", "A=0;B=0.5;C=9", "A=1;B=1;C=4", "not a positive finite number or below 1, which Qt's widgets cannot draw or too large for the window to fit the screen"}),
    testing_support::CaseName{});

constexpr const char *notOneFactor =
    "one factor for every screen, not a list (QT_SCREEN_SCALE_FACTORS takes one per screen)";

// A fixture of its own, because a TEST_P runs with every table instantiated for its fixture.
class SaneScaleFactor : public ::testing::TestWithParam<FactorCase> {};

// QT_SCALE_FACTOR is one number to Qt: a list is none, and the window runs at 1.
TEST_P(SaneScaleFactor, ReadsOneNumberAsQtDoes)
{
    const FactorCase &c = GetParam();
    const std::optional<ScaleFactorChange> change = saneScaleFactor(c.value, 4);
    if (!c.used) {
        EXPECT_EQ(change, std::nullopt);
        return;
    }
    ASSERT_TRUE(change);
    EXPECT_EQ(change->value, QByteArray(c.used));
    EXPECT_EQ(change->reason, QByteArray(c.reason));
}

// Being a list outweighs what the entries hold: "9;9" becomes 1, not 4, and a single trailing
// semicolon, as in "2;", is enough to make a list. Spaces around a good number cause no change.
INSTANTIATE_TEST_SUITE_P(
    Values, SaneScaleFactor,
    ::testing::Values(FactorCase{"twice", "2", nullptr},
                      FactorCase{"spaces", " 1.5 ", nullptr},
                      FactorCase{"empty", "", nullptr},
                      FactorCase{"half", "0.5", "1", belowOne},
                      FactorCase{"billion", "1e9", "4", tooLarge},
                      FactorCase{"word", "small", "1", notANumber},
                      FactorCase{"list", "1.5;2", "1", notOneFactor},
                      FactorCase{"listOfOne", "2;", "1", notOneFactor},
                      FactorCase{"listOfTooLarge", "9;9", "1", notOneFactor},
                      FactorCase{"namedScreen", "eDP-1=2", "1", notOneFactor}),
    testing_support::CaseName{});

struct FitCase {
    const char *name;
    // Width and height of the screen area, in the same units as the window's size.
    QSize available;
    double factor;
    friend void PrintTo(const FitCase &c, std::ostream *out) { *out << c.name; }
};

class FactorFitting : public ::testing::TestWithParam<FitCase> {};

// The window at the factor, with room for a frame, fits the screen, and a
// larger factor would not.
TEST_P(FactorFitting, IsTheLargestThatFitsAndNeverBelowOne)
{
    const FitCase &c = GetParam();
    const QSize window(755, 680);
    const double factor = largestFactorFitting(window, c.available);
    // The tolerance lets a row give a rounded value: for the laptop, 768 / 728 is about 1.055 and
    // the row says 1.05.
    EXPECT_NEAR(factor, c.factor, 0.01);
    // At a factor of 1 the window may still be larger than the screen, as with 680 rows on a
    // screen of 600, so fitting is checked only above 1.
    if (factor > 1) {
        EXPECT_LE(window.width() * factor, c.available.width());
        EXPECT_LE(window.height() * factor, c.available.height());
    }
}

// 728 is the window's height of 680 plus 48 for the frame. Height is the tighter side in the rows
// that divide by it: for 1280 by 1024, the width would allow about 1.69 but the height only 1.41.
// At 800 by 600 the quotient is about 0.82, which is raised to 1, and the huge screen stops at
// `largestScaleFactor`.
INSTANTIATE_TEST_SUITE_P(Screens, FactorFitting,
                         ::testing::Values(FitCase{"desktop", QSize(1280, 1024), 1024.0 / 728},
                                           FitCase{"fullHd", QSize(1920, 1080), 1080.0 / 728},
                                           FitCase{"large", QSize(2600, 2000), 2000.0 / 728},
                                           FitCase{"laptop", QSize(1366, 768), 1.05},
                                           FitCase{"tooSmallForOne", QSize(800, 600), 1},
                                           FitCase{"wideAndLow", QSize(7680, 1080), 1080.0 / 728},
                                           FitCase{"huge", QSize(32767, 32767), largestScaleFactor}),
                         testing_support::CaseName{});

} // namespace
