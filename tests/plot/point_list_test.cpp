// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Reading the count and the coordinate text into the point table.
#include "plot/errors.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/point_texts.h"
#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Unit1;
using testing_support::errorFrom;
using testing_support::messageOf;
using Points = std::vector<std::pair<double, double>>;

// Reads the first `count` slots of the shared coordinate arrays. Zero or a negative count gives an
// empty list. There is no bounds check, so `count` must stay within the table.
Points storedPoints(int count)
{
    Points points;
    for (int p = 0; p < count; ++p)
        points.emplace_back(xCoords[p], yCoords[p]);
    return points;
}

struct ScanCase {
    const char *name;
    std::string count;
    std::string coordinates;
    Points points;
    // Tokens read, two per point, and not tokens present: "10, 20, 30, 40, junk" with a count of 2
    // gives 4.
    std::int32_t tokens;
    friend void PrintTo(const ScanCase &c, std::ostream *out) { *out << c.name; }
};

class PointListReads : public testing_support::ModuleStateTest,
                       public ::testing::WithParamInterface<ScanCase> {};

TEST_P(PointListReads, ThePoints)
{
    const ScanCase &c = GetParam();
    getCoords(c.count, c.coordinates);
    EXPECT_EQ(pointCount, static_cast<std::int32_t>(c.points.size()));
    EXPECT_EQ(storedPoints(pointCount), c.points);
    // After a complete read the index rests one past the last point.
    EXPECT_EQ(pointIndex, pointCount);
    EXPECT_EQ(tokenCount, c.tokens);
    // The text is kept with its commas, though the tokens taken from it lose theirs.
    EXPECT_EQ(coordsText, c.coordinates);
    EXPECT_EQ(textLength, static_cast<std::int32_t>(c.coordinates.size()));
}

// A blank ends a token and commas inside it are dropped, so "1,000, 5" gives the tokens 1000 and
// 5. Only y takes the $ prefix: "+$10" reads as 16. Thirty points fill the table exactly.
INSTANTIATE_TEST_SUITE_P(Texts, PointListReads,
    ::testing::Values(
        ScanCase{"commaAndSpace", "2", "10, 20, 30, 40", {{10, 20}, {30, 40}}, 4},
        ScanCase{"spacesOnly", "2", "10 20 30 40", {{10, 20}, {30, 40}}, 4},
        ScanCase{"commaInsideTokenDropped", "1", "1,000, 5", {{1000, 5}}, 2},
        ScanCase{"extraTokensUnread", "2", "10, 20, 30, 40, junk", {{10, 20}, {30, 40}}, 4},
        ScanCase{"hexY", "1", "10, $A", {{10, 10}}, 2},
        ScanCase{"fractionalX", "1", "12.5, 7", {{12.5, 7}}, 2},
        ScanCase{"negativeAndSigned", "2", "-4.5, -3, +2, +$10", {{-4.5, -3}, {2, 16}}, 4},
        ScanCase{"countWithLeadingBlanks", " \t3", "1 2 3 4 5 6", {{1, 2}, {3, 4}, {5, 6}}, 6},
        ScanCase{"tokenTrailedByComma", "1", "8,,, 9,", {{8, 9}}, 2},
        ScanCase{"thirtyPoints", "30", testing_support::pointListText(30, [](int p) { return p; }, [](int p) { return 2 * p; }), [] {
            Points points;
            for (int p = 0; p < 30; ++p)
                points.emplace_back(p, 2 * p);
            return points;
        }(), 60}),
    testing_support::CaseName());

using PointListLocale = testing_support::ModuleStateTest;

// The comma is dropped before the conversion sees the token, whatever the locale: "12,5," arrives
// as 125. A point does arrive, and is refused because it is not the decimal separator here.
TEST_F(PointListLocale, CommaDecimalLocaleTurnsACommaFractionIntoDigitsAndRefusesAPoint)
{
    DefaultFormatSettings = TFormatSettings{',', '.'};
    getCoords("1", "12,5, 7");
    EXPECT_EQ(xCoords[0], 125.0);
    EXPECT_EQ(yCoords[0], 7.0);

    EXPECT_EQ(messageOf([] { getCoords("1", "12.5, 7"); }), "\"12.5\" is an invalid float");
}

struct FailureCase {
    const char *name;
    std::string count;
    std::string coordinates;
    std::string message;
    Points storedBefore; // points (and a dangling x) stored when the error left
    // Counts the failing token too: a bad first x gives 1, a bad first y gives 2.
    std::int32_t tokens;
    friend void PrintTo(const FailureCase &c, std::ostream *out) { *out << c.name; }
};

class PointListFails : public testing_support::ModuleStateTest,
                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PointListFails, KeepingWhatWasReadBeforeTheBadToken)
{
    const FailureCase &c = GetParam();
    // No case reads -1 as a coordinate, so a slot still holding it was not written. This is how
    // {12, -1} shows an x stored without its y.
    xCoords.fill(-1.0);
    yCoords.fill(-1.0);
    EXPECT_EQ(messageOf([&] { getCoords(c.count, c.coordinates); }), c.message);
    // The new count is already in place when a token fails, and the error does not roll it back.
    EXPECT_EQ(pointCount, std::stoi(c.count));
    EXPECT_EQ(tokenCount, c.tokens);
    Points stored;
    // Bounded by the expected list, not by pointCount: the empty text has a count of 3 but only
    // its first slot is checked.
    for (std::size_t p = 0; p < c.storedBefore.size(); ++p)
        stored.emplace_back(xCoords[p], yCoords[p]);
    EXPECT_EQ(stored, c.storedBefore);
}

// Each blank ends a token, so a leading or doubled one yields an empty token, as does running out
// of text. "10,20" is the single token 1020, which leaves y empty.
INSTANTIATE_TEST_SUITE_P(Texts, PointListFails,
    ::testing::Values(
        // x = 12 is stored before its y fails; the y keeps its old value.
        FailureCase{"fractionalY", "1", "12, 7.5", "\"7.5\" is an invalid integer", {{12, -1}}, 2},
        FailureCase{"textEndsBeforeLastY", "2", "10, 20, 30", "\"\" is an invalid integer", {{10, 20}, {30, -1}}, 4},
        FailureCase{"emptyTextFailsOnFirstX", "3", "", "\"\" is an invalid float", {{-1, -1}}, 1},
        FailureCase{"leadingSpace", "1", " 10, 20", "\"\" is an invalid float", {{-1, -1}}, 1},
        FailureCase{"doubleSpace", "2", "10, 20,  30, 40", "\"\" is an invalid float", {{10, 20}, {-1, -1}}, 3},
        FailureCase{"commaDoesNotSeparate", "1", "10,20", "\"\" is an invalid integer", {{1020, -1}}, 2},
        FailureCase{"hexX", "1", "$A, $A", "\"$A\" is an invalid float", {{-1, -1}}, 1},
        FailureCase{"badSecondX", "2", "1, 2, x3, 4", "\"x3\" is an invalid float", {{1, 2}, {-1, -1}}, 3},
        FailureCase{"yBeyond32Bits", "1", "1, 4294967296", "\"4294967296\" is an invalid integer", {{1, -1}}, 2}),
    testing_support::CaseName());

class PointListCount : public testing_support::ModuleStateTest {
protected:
    void SetUp() override
    {
        ModuleStateTest::SetUp();
        // Leaves two points, a pointCount of 2 and a tokenCount of 4, the values a refused call
        // must preserve.
        getCoords("2", "1, 2, 3, 4");
    }

    void expectTableUntouched()
    {
        // Reads two slots whatever pointCount says, since a count of 0 or -5 replaces it while the
        // points stay.
        EXPECT_EQ(storedPoints(2), (Points{{1, 2}, {3, 4}}));
    }
};

TEST_F(PointListCount, ThatDoesNotConvertChangesNothing)
{
    // Leading blanks are accepted in a count, but the trailing one in "1 " is not.
    for (const std::string text : {"", "x", "2.0", "1 ", "99999999999"}) {
        EXPECT_EQ(messageOf([&] { getCoords(text, "9, 9, 9, 9"); }), "\"" + text + "\" is an invalid integer");
        EXPECT_EQ(pointCount, 2);
        EXPECT_EQ(coordsText, "1, 2, 3, 4");
        expectTableUntouched();
    }
}

TEST_F(PointListCount, AboveTheTableCapacityIsRefusedBeforeAnyTokenIsRead)
{
    // One above the capacity, and the largest 32-bit value, which still converts and so fails on
    // capacity instead.
    for (const std::string text : {"31", "2147483647"}) {
        EXPECT_EQ(messageOf([&] { getCoords(text, "9, 9, 9, 9"); }),
                  text + " points are more than the 30 that can be plotted");
        EXPECT_EQ(pointCount, 2);
        EXPECT_EQ(tokenCount, 4);
        expectTableUntouched();
    }
}

TEST_F(PointListCount, OfZeroOrBelowReadsNoTokenAndKeepsTheTable)
{
    // A negative count is stored as it is, and the new text replaces the old although no token is
    // read.
    for (const auto &[text, value] : {std::pair{"0", 0}, std::pair{"-5", -5}}) {
        getCoords(text, "9, 9, 9, 9");
        EXPECT_EQ(pointCount, value);
        EXPECT_EQ(tokenCount, 0);
        EXPECT_EQ(coordsText, "9, 9, 9, 9");
        expectTableUntouched();
    }
}

// A pasted NUL is part of the text: the message keeps every byte after it,
// and marks where the user's text stands in it.
TEST_F(PointListCount, MessagesKeepEveryByteOfTheTextNulIncluded)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL. The literals are split because "\034" would be
    // read as one octal escape.
    const struct {
        std::string count, coordinates, message, quote;
    } cases[] = {
        {"12\0" "34"s, "", "\"12\0" "34\" is an invalid integer"s, "12\0" "34"s},
        {"1", "1\0" "2, 3"s, "\"1\0" "2\" is an invalid float"s, "1\0" "2"s},
        {"1", "1, \0"s, "\"\0\" is an invalid integer"s, "\0"s},
    };
    for (const auto &c : cases) {
        const auto error = errorFrom([&] { getCoords(c.count, c.coordinates); });
        // Must stop the test here, as the next lines dereference the error.
        ASSERT_TRUE(error) << "converted";
        EXPECT_EQ(error->Message(), c.message);
        // The marked range leaves out the quotation marks: for the first case it is the five bytes
        // between them.
        EXPECT_EQ(error->Message().substr(error->quoteStart(), error->quoteLength()), c.quote);
    }
}

} // namespace
