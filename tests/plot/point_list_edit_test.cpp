// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Editing the point list in its text: what is written reads back through
// getCoords to the table intended, and every token not edited keeps its
// bytes. Lists, locales and edits come from a generator with a fixed seed.
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/number_conversion.h"
#include "plot/point_list_edit.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Unit1 {

// Found by the test's failure messages.
void PrintTo(const TablePoint &point, std::ostream *out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

} // namespace Unit1

namespace {

using namespace Unit1;
using testing_support::messageOf;

// The table getCoords leaves for these texts under settings.
PointTable readByGetCoords(const PointListTexts &texts, const TFormatSettings &settings)
{
    DefaultFormatSettings = settings;
    getCoords(texts.count, texts.coordinates);
    PointTable table;
    for (std::int32_t p = 0; p < pointCount; ++p)
        table.push_back({xCoords[std::size_t(p)], yCoords[std::size_t(p)]});
    return table;
}

// The tokens exactly as the scanner splits them, the unread rest included.
std::vector<std::string> splitAtSpaces(const std::string &text)
{
    std::vector<std::string> tokens(1);
    for (const char c : text) {
        if (c == ' ')
            tokens.emplace_back();
        else
            tokens.back() += c;
    }
    return tokens;
}

std::size_t trailingCommas(const std::string &token)
{
    const std::size_t last = token.find_last_not_of(',');
    return last == std::string::npos ? token.size() : token.size() - last - 1;
}

std::string describe(const PointListTexts &texts)
{
    return "count \"" + texts.count + "\", coordinates \"" + texts.coordinates + "\"";
}

// A list typed the many ways the input rules allow, with the table it holds.
struct TypedList {
    PointListTexts texts;
    PointTable table;
};

class ListGenerator {
public:
    explicit ListGenerator(std::uint32_t seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    TFormatSettings settings()
    {
        // The point, the comma, both the same, and bytes some locales use.
        const TFormatSettings choices[] = {{'.', ','}, {',', '.'}, {'.', '\''}, {',', ' '},
                                           {',', ','}, {'.', '.'}, {'\'', '.'}, {'.', ' '}};
        return choices[below(int(std::size(choices)))];
    }

    // A value the list can hold, in fifths of a unit or whole, inside the
    // area and beyond it.
    TablePoint point()
    {
        const double x = below(2) ? (below(1200) - 100) / 5.0 : below(240) - 20;
        return {x, double(below(150) - 20)};
    }

    TypedList list(const TFormatSettings &settings, int count)
    {
        TypedList typed;
        typed.texts.count = countText(count);
        std::vector<std::string> tokens;
        for (int p = 0; p < count; ++p) {
            const TablePoint point = this->point();
            typed.table.push_back(point);
            tokens.push_back(xToken(point.x, settings));
            tokens.push_back(yToken(std::int32_t(point.y)));
        }
        // What follows the points is never read.
        const char *const rests[] = {"", "", "junk", "1, 2, 3", "$Z,", ""};
        const std::string rest = rests[below(int(std::size(rests)))];
        if (!rest.empty())
            tokens.push_back(rest);
        for (std::size_t k = 0; k < tokens.size(); ++k)
            typed.texts.coordinates += (k ? " " : "") + tokens[k];
        return typed;
    }

private:
    std::string countText(int count)
    {
        switch (below(5)) {
        case 0: return "$" + hex(count);
        case 1: return "%" + binary(count);
        case 2: return " \t" + std::to_string(count);
        case 3: return "00" + std::to_string(count);
        default: return std::to_string(count);
        }
    }

    std::string commas()
    {
        const char *const trails[] = {",", ",", ",", "", ",,"};
        return trails[below(int(std::size(trails)))];
    }

    std::string xToken(double x, const TFormatSettings &settings)
    {
        const auto whole = static_cast<std::int32_t>(x);
        std::string text;
        if (double(whole) != x && !fractionsReadBack(settings)) {
            // Where the decimal separator cannot be typed: tenths and a power of ten.
            text = std::to_string(static_cast<std::int32_t>(std::lround(x * 10))) + "e-1";
        } else if (double(whole) != x) {
            // One decimal digit; the locale's separator.
            const std::int32_t tenths = static_cast<std::int32_t>(x * 10 + (x < 0 ? -0.5 : 0.5));
            text = (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + settings.DecimalSeparator +
                   std::to_string(std::abs(tenths) % 10);
            if (below(3) == 0)
                text += "0"; // a trailing zero
        } else {
            switch (below(5)) {
            case 0: text = (whole < 0 ? "-0" : "0") + std::to_string(std::abs(whole)); break; // a leading zero
            case 1: text = whole >= 0 ? "+" + std::to_string(whole) : std::to_string(whole); break;
            case 2:
                // A comma inside the token, which the scanner drops: "1,5" is 15.
                text = std::abs(whole) >= 10 ? std::to_string(whole / 10) + "," + std::to_string(std::abs(whole % 10))
                                             : std::to_string(whole);
                break;
            case 3: text = whole % 10 == 0 && whole != 0 ? std::to_string(whole / 10) + "e1" : std::to_string(whole); break;
            default: text = std::to_string(whole);
            }
        }
        return text + commas();
    }

    std::string yToken(std::int32_t y)
    {
        const std::string sign = y < 0 ? "-" : (below(4) == 0 ? "+" : "");
        const std::int32_t magnitude = std::abs(y);
        std::string text;
        switch (below(7)) {
        case 0: text = sign + "$" + hex(magnitude); break;
        case 1: text = sign + "0x" + hex(magnitude); break;
        case 2: text = sign + "x" + hex(magnitude); break;
        case 3: text = sign + "%" + binary(magnitude); break;
        case 4: text = sign + "&" + octal(magnitude); break;
        case 5: text = sign + "00" + std::to_string(magnitude); break; // leading zeros
        default: text = sign + std::to_string(magnitude);
        }
        return text + commas();
    }

    static std::string inBase(std::int32_t value, int base)
    {
        std::string digits;
        do {
            digits.insert(digits.begin(), "0123456789abcdef"[value % base]);
            value /= base;
        } while (value > 0);
        return digits;
    }
    static std::string hex(std::int32_t value) { return inBase(value, 16); }
    static std::string binary(std::int32_t value) { return inBase(value, 2); }
    static std::string octal(std::int32_t value) { return inBase(value, 8); }

    std::mt19937 random_;
};

class PointListEditRoundTrip : public testing_support::ModuleStateTest {
protected:
    // Runs an edit on many generated lists; check gets each.
    template <typename Check>
    void forGeneratedLists(std::uint32_t seed, Check check)
    {
        ListGenerator generator(seed);
        for (int run = 0; run < 1500; ++run) {
            const TFormatSettings settings = generator.settings();
            const TypedList typed = generator.list(settings, generator.below(maxPoints) + 1);
            SCOPED_TRACE(describe(typed.texts) + ", decimal '" + settings.DecimalSeparator + "', thousands '" +
                         settings.ThousandSeparator + "'");
            // The generator's own claim, checked where the program reads.
            ASSERT_EQ(readByGetCoords(typed.texts, settings), typed.table);
            check(generator, settings, typed);
            if (HasFatalFailure())
                return;
        }
    }
};

TEST_F(PointListEditRoundTrip, AMovedPointReadsBackAndNoOtherTokenChanges)
{
    forGeneratedLists(1, [](ListGenerator &generator, const TFormatSettings &settings, const TypedList &typed) {
        const std::size_t p = std::size_t(generator.below(int(typed.table.size())));
        TablePoint to = generator.point();
        // Now and then only one coordinate moves.
        if (generator.below(4) == 0)
            to.x = typed.table[p].x;
        PointTable intended = typed.table;
        intended[p] = to;

        const PointListTexts moved = movePoint(typed.texts, typed.table, p, to, settings);
        SCOPED_TRACE("moved to " + describe(moved));
        ASSERT_EQ(readByGetCoords(moved, settings), intended);
        EXPECT_EQ(moved.count, typed.texts.count);
        const std::vector<std::string> before = splitAtSpaces(typed.texts.coordinates);
        const std::vector<std::string> after = splitAtSpaces(moved.coordinates);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < before.size(); ++k) {
            const bool edited = k == 2 * p + 1 ? to.y != typed.table[p].y : k == 2 * p && to.x != typed.table[p].x;
            if (edited) {
                // The commas that trailed the token trail its new text.
                EXPECT_EQ(trailingCommas(after[k]), trailingCommas(before[k])) << "token " << k;
            } else {
                EXPECT_EQ(after[k], before[k]) << "token " << k;
            }
        }
    });
}

TEST_F(PointListEditRoundTrip, AnInsertedPointReadsBackBetweenUntouchedTokens)
{
    forGeneratedLists(2, [](ListGenerator &generator, const TFormatSettings &settings, const TypedList &typed) {
        const std::size_t at = std::size_t(generator.below(int(typed.table.size()) + 1));
        const TablePoint point = generator.point();
        PointTable intended = typed.table;
        intended.insert(intended.begin() + std::ptrdiff_t(at), point);
        if (typed.table.size() == std::size_t(maxPoints)) {
            EXPECT_EQ(messageOf<EConvertError>([&] { insertPoint(typed.texts, typed.table, at, point, settings); }),
                      "30 points are the most that can be plotted");
            return;
        }

        const PointListTexts inserted = insertPoint(typed.texts, typed.table, at, point, settings);
        SCOPED_TRACE("inserted: " + describe(inserted));
        ASSERT_EQ(readByGetCoords(inserted, settings), intended);
        EXPECT_EQ(inserted.count, std::to_string(intended.size()));
        const std::vector<std::string> before = splitAtSpaces(typed.texts.coordinates);
        std::vector<std::string> after = splitAtSpaces(inserted.coordinates);
        ASSERT_EQ(after.size(), before.size() + 2);
        // The new x is typed with its neighbour's commas.
        EXPECT_EQ(trailingCommas(after[2 * at]), trailingCommas(before[2 * (at > 0 ? at - 1 : 0)]));
        after.erase(after.begin() + std::ptrdiff_t(2 * at), after.begin() + std::ptrdiff_t(2 * at + 2));
        if (at == typed.table.size() && trailingCommas(before[2 * at - 1]) == 0) {
            // The point that was last may gain commas, as a point with one after it; nothing else.
            const std::string &was = before[2 * at - 1], &is = after[2 * at - 1];
            EXPECT_EQ(is.substr(0, was.size()), was);
            EXPECT_EQ(trailingCommas(is), is.size() - was.size());
            after[2 * at - 1] = was;
        }
        EXPECT_EQ(after, before);
    });
}

struct InsertCase {
    const char *name;
    PointListTexts typed;
    std::size_t at;
    PointListTexts inserted;
    friend void PrintTo(const InsertCase &c, std::ostream *out) { *out << c.name; }
};

class InsertedPoints : public testing_support::ModuleStateTest, public ::testing::WithParamInterface<InsertCase> {};

// The new point (140, 0) is separated from its neighbours as the list's other points are.
TEST_P(InsertedPoints, TakeTheListsOwnSeparators)
{
    const InsertCase &c = GetParam();
    const std::optional<PointTable> table = readPointList(c.typed, TFormatSettings{});
    ASSERT_TRUE(table);
    const PointListTexts inserted = insertPoint(c.typed, *table, c.at, {140, 0}, TFormatSettings{});
    EXPECT_EQ(inserted, c.inserted) << describe(inserted);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, InsertedPoints,
    ::testing::Values(
        InsertCase{"afterTheLast", {"4", "10, 10, 40, 60, 80, 60, 110, 10"}, 4,
                   {"5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 0"}},
        InsertCase{"beforeTheFirst", {"4", "10, 10, 40, 60, 80, 60, 110, 10"}, 0,
                   {"5", "140, 0, 10, 10, 40, 60, 80, 60, 110, 10"}},
        InsertCase{"inTheMiddle", {"4", "10, 10, 40, 60, 80, 60, 110, 10"}, 2,
                   {"5", "10, 10, 40, 60, 140, 0, 80, 60, 110, 10"}},
        InsertCase{"afterTheOnlyPoint", {"1", "10, 10"}, 1, {"2", "10, 10, 140, 0"}},
        InsertCase{"beforeTheOnlyPoint", {"1", "10, 10"}, 0, {"2", "140, 0, 10, 10"}},
        InsertCase{"spacesOnly", {"2", "10 10 40 60"}, 2, {"3", "10 10 40 60 140 0"}},
        InsertCase{"doubledCommas", {"2", "10,, 10,, 40,, 60"}, 2, {"3", "10,, 10,, 40,, 60,, 140,, 0"}},
        InsertCase{"aCommaEndsTheList", {"2", "10, 10, 40, 60,"}, 2, {"3", "10, 10, 40, 60, 140, 0,"}},
        InsertCase{"unreadRestStaysLast", {"2", "10, 10, 40, 60 junk"}, 2, {"3", "10, 10, 40, 60, 140, 0 junk"}},
        InsertCase{"intoAnEmptyList", {"0", ""}, 0, {"1", "140, 0"}}),
    testing_support::CaseName());

TEST_F(PointListEditRoundTrip, ARemovedPointTakesOnlyItsTokensAway)
{
    forGeneratedLists(3, [](ListGenerator &generator, const TFormatSettings &settings, const TypedList &typed) {
        const std::size_t p = std::size_t(generator.below(int(typed.table.size())));
        PointTable intended = typed.table;
        intended.erase(intended.begin() + std::ptrdiff_t(p));

        const PointListTexts removed = removePoint(typed.texts, typed.table, p, settings);
        SCOPED_TRACE("removed: " + describe(removed));
        ASSERT_EQ(readByGetCoords(removed, settings), intended);
        EXPECT_EQ(removed.count, std::to_string(intended.size()));
        std::vector<std::string> expected = splitAtSpaces(typed.texts.coordinates);
        expected.erase(expected.begin() + std::ptrdiff_t(2 * p), expected.begin() + std::ptrdiff_t(2 * p + 2));
        if (expected.empty()) {
            EXPECT_EQ(removed.coordinates, "");
        } else {
            EXPECT_EQ(splitAtSpaces(removed.coordinates), expected);
        }
    });
}

// Texts edited since the plot, or never plotted: an edit starts from the
// table drawn, and every token that reads to its value there stays.
TEST_F(PointListEditRoundTrip, TextsThatNoLongerReadToTheDrawnPointsAreMadeTo)
{
    forGeneratedLists(4, [](ListGenerator &generator, const TFormatSettings &settings, const TypedList &typed) {
        // The drawn table: some points changed, the count perhaps other.
        PointTable drawn = typed.table;
        for (TablePoint &point : drawn)
            if (generator.below(3) == 0)
                point = generator.point();
        const int change = generator.below(5) - 2;
        if (change < 0 && drawn.size() > std::size_t(-change))
            drawn.resize(drawn.size() - std::size_t(-change));
        for (int added = 0; added < change && drawn.size() < std::size_t(maxPoints); ++added)
            drawn.push_back(generator.point());

        const PointListTexts made = textsReadingTo(typed.texts, drawn, settings);
        SCOPED_TRACE("made: " + describe(made));
        ASSERT_EQ(readByGetCoords(made, settings), drawn);
        const std::vector<std::string> before = splitAtSpaces(typed.texts.coordinates);
        const std::vector<std::string> after = splitAtSpaces(made.coordinates);
        for (std::size_t k = 0; k < 2 * std::min(drawn.size(), typed.table.size()); ++k) {
            const TablePoint &was = typed.table[k / 2], &is = drawn[k / 2];
            if (k % 2 == 0 ? was.x == is.x : was.y == is.y) {
                // The text's last token, with tokens after it now, may gain
                // the list's commas; nothing else.
                if (k + 1 == before.size() && after.size() > before.size()) {
                    EXPECT_TRUE(after[k].starts_with(before[k]) &&
                                after[k].find_first_not_of(',', before[k].size()) == std::string::npos)
                        << "token " << k << ": " << after[k];
                } else {
                    EXPECT_EQ(after[k], before[k]) << "token " << k;
                }
            }
        }
        EXPECT_EQ(made.count == typed.texts.count, drawn.size() == typed.table.size());

        // An edit on them lands on the drawn table.
        const std::size_t p = std::size_t(generator.below(int(drawn.size())));
        const TablePoint to = generator.point();
        PointTable intended = drawn;
        intended[p] = to;
        ASSERT_EQ(readByGetCoords(movePoint(typed.texts, drawn, p, to, settings), settings), intended);
    });
}

struct MadeCase {
    const char *name;
    PointListTexts typed;
    PointTable drawn;
    PointListTexts made;
    friend void PrintTo(const MadeCase &c, std::ostream *out) { *out << c.name; }
};

class TextsMadeToRead : public testing_support::ModuleStateTest, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(TextsMadeToRead, KeepWhatReadsAndWriteTheRest)
{
    const MadeCase &c = GetParam();
    const PointListTexts made = textsReadingTo(c.typed, c.drawn, TFormatSettings{});
    EXPECT_EQ(made, c.made) << describe(made);
    EXPECT_EQ(readByGetCoords(made, TFormatSettings{}), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextsMadeToRead,
    ::testing::Values(
        MadeCase{"emptyFields", {"", ""}, {{10, 10}, {40.5, 60}}, {"2", "10, 10, 40.5, 60"}},
        MadeCase{"textEndsEarly", {"2", "10, 10, "}, {{10, 10}, {40, 60}}, {"2", "10, 10, 40, 60"}},
        MadeCase{"aTypoKeepsItsComma", {"2", "10, 1o, 40, 60"}, {{10, 10}, {40, 60}}, {"2", "10, 10, 40, 60"}},
        MadeCase{"twoSpacesInARow", {"2", "10,  40, 60"}, {{10, 7}, {40, 60}}, {"2", "10, 7, 40, 60"}},
        MadeCase{"countRewrittenRestKept", {"$5", "0x0A, $a, 40 60 junk"}, {{10, 10}, {40, 60}},
                 {"2", "10, $a, 40 60 junk"}},
        MadeCase{"tooManyPointsTyped", {"99", "1 2"}, {{1, 2}}, {"1", "1 2"}},
        MadeCase{"aNegativeCountReadsNone", {"-$80000000", "junk"}, {}, {"-$80000000", "junk"}},
        MadeCase{"noneWrittenAsNought", {"2", "1 2 3 4"}, {}, {"0", "1 2 3 4"}},
        // The text's last token, with tokens after it now, takes the
        // separator the list puts after a token in its place.
        MadeCase{"aNumberLeftOutKeepsTheCommas", {"4", "10, 10, 60, 80, 60, 110, 10"},
                 {{10, 10}, {40, 60}, {80, 60}, {110, 10}}, {"4", "10, 10, 40, 60, 80, 60, 110, 10"}},
        MadeCase{"theLastTokenReadsAndGainsAComma", {"2", "10, 10, 40"}, {{10, 10}, {40, 60}},
                 {"2", "10, 10, 40, 60"}},
        MadeCase{"aControlCharacterInTheLastToken", {"2", "10, 10, 40," "60"}, {{10, 10}, {40, 60}},
                 {"2", "10, 10, 40, 60"}},
        MadeCase{"aListWithoutCommasGetsNone", {"2", "10 10"}, {{10, 10}, {40, 60}}, {"2", "10 10 40 60"}},
        MadeCase{"commasBetweenPointsOnly", {"3", "10 10, 40 60"}, {{10, 10}, {40, 60}, {80, 60}},
                 {"3", "10 10, 40 60, 80 60"}},
        MadeCase{"oneTokenTakesTheComma", {"2", "10"}, {{10, 10}, {40, 60}}, {"2", "10, 10, 40, 60"}}),
    testing_support::CaseName());

struct XTextCase {
    const char *name;
    double x;
    TFormatSettings settings;
    std::optional<std::string> text;
    friend void PrintTo(const XTextCase &c, std::ostream *out) { *out << c.name; }
};

class XTexts : public testing_support::ModuleStateTest, public ::testing::WithParamInterface<XTextCase> {};

TEST_P(XTexts, ReadBackAsTheSameNumberOrAreNone)
{
    const XTextCase &c = GetParam();
    EXPECT_EQ(xText(c.x, c.settings), c.text);
    if (c.text) {
        EXPECT_EQ(StrToFloat(*c.text, c.settings), c.x);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, XTexts,
    ::testing::Values(XTextCase{"aFifth", 12.2, {'.', ','}, "12.2"},
                      XTextCase{"whole", 12, {'.', ','}, "12"},
                      XTextCase{"negativeZero", -0.0, {'.', ','}, "0"},
                      XTextCase{"large", 1e20, {'.', ','}, "1e+20"},
                      XTextCase{"theRangeEnd", -429496729.6, {'.', ','}, "-429496729.6"},
                      XTextCase{"commaLocaleWhole", 12, {',', '.'}, "12"},
                      XTextCase{"commaLocaleFraction", 12.2, {',', '.'}, "122e-1"},
                      XTextCase{"commaLocaleSmall", -0.05, {',', '.'}, "-5e-2"},
                      XTextCase{"commaLocaleLarge", 1.5e20, {',', '.'}, "15e19"},
                      XTextCase{"apostropheLocale", 12.5, {'\'', '.'}, "12'5"},
                      XTextCase{"spaceAsDecimal", 12.5, {' ', ','}, "125e-1"},
                      XTextCase{"infinite", HUGE_VAL, {'.', ','}, std::nullopt}),
    testing_support::CaseName());

using PointListEditRefusals = testing_support::ModuleStateTest;

TEST_F(PointListEditRefusals, WhatCannotBeWrittenIsRefusedAndSaysWhy)
{
    const PointListTexts texts{"1", "10, 10"};
    const PointTable table{{10, 10}};
    const TFormatSettings comma{',', '.'};
    EXPECT_EQ(messageOf<EConvertError>([&] { movePoint(texts, table, 0, {HUGE_VAL, 10}, comma); }),
              "This x cannot be typed under the locale's separators");
    EXPECT_EQ(messageOf<EConvertError>([&] { movePoint(texts, table, 0, {10, 10.5}, TFormatSettings{}); }),
              "A y of the point list must be a whole number of 32 bits");
    EXPECT_EQ(messageOf<EConvertError>([&] { movePoint(texts, table, 0, {10, 3e9}, TFormatSettings{}); }),
              "A y of the point list must be a whole number of 32 bits");
    EXPECT_EQ(messageOf<EConvertError>([&] { movePoint(texts, table, 1, {1, 1}, TFormatSettings{}); }),
              "There is no point 2 to move");
    EXPECT_EQ(messageOf<EConvertError>([&] { removePoint(texts, table, 1, TFormatSettings{}); }),
              "There is no point 2 to remove");
    EXPECT_EQ(fractionsReadBack(comma), false);
    EXPECT_EQ(fractionsReadBack(TFormatSettings{}), true);
}

TEST_F(PointListEditRefusals, ReadingIsGetCoordsWithoutItsFailures)
{
    const TFormatSettings point{};
    EXPECT_EQ(readPointList({"2", "10, $a, 1,5, %11 junk"}, point), (PointTable{{10, 10}, {15, 3}}));
    EXPECT_EQ(readPointList({"-2", ""}, point), PointTable{});
    EXPECT_EQ(readPointList({"31", "1 2"}, point), std::nullopt);
    EXPECT_EQ(readPointList({"2", "10, 10, 40"}, point), std::nullopt);
    EXPECT_EQ(readPointList({"1", "1e400, 1"}, point), std::nullopt);
    EXPECT_EQ(readPointList({"x", "1, 1"}, point), std::nullopt);
}

} // namespace
