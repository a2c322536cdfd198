// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve's own text: every curve reads back as itself, however hostile
// its texts, the text it is written as needs no escaping anywhere it is
// kept, and anything but exactly that layout is refused with a reason.
#include "plot/curve_option_table.h"
#include "plot/curve_text.h"
#include "plot/unit1.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Unit1;
using namespace std::string_literals;

// The base of nearly all the cases below. Its text has 13 lines: the version, count, coordinates,
// separator, number of points, four points, two switches, degree and ends. The refusals name lines
// by these positions, so a change here moves them.
SavedCurve workedExample()
{
    SavedCurve curve;
    curve.countText = "4";
    curve.coordinatesText = "10, 10, 40, 60, 80, 60, 110, 10";
    curve.points = {{10, 10}, {40, 60}, {80, 60}, {110, 10}};
    return curve;
}

std::string everyByte()
{
    std::string bytes;
    // The counter is an int because a char cannot reach 256 and the loop would not end. The string
    // starts with a NUL byte, which it holds like the other 255.
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

struct RoundTrip {
    std::string name;
    SavedCurve curve;
};

// Takes a plain function pointer, so the lambdas passed here cannot capture; each call changes its
// own fresh copy of the worked example.
SavedCurve with(void (*change)(SavedCurve &))
{
    SavedCurve curve = workedExample();
    change(curve);
    return curve;
}

// The typed texts and the points are changed independently: most cases alter only coordinatesText
// and keep the four points, since the saved text stores both and neither is derived from the
// other. The s suffix matters for the NUL cases, where a plain literal would end at the first \0.
const RoundTrip roundTrips[] = {
    {"worked_example", workedExample()},
    {"nothing", SavedCurve{}},
    {"nul_bytes", with([](SavedCurve &c) { c.coordinatesText = "10\0, 10"s; c.countText = "\0"s; })},
    {"right_to_left", with([](SavedCurve &c) { c.coordinatesText = "\u202e10, 10\u202c, \u05d0"; })},
    {"quotes_and_markup",
     with([](SavedCurve &c) { c.coordinatesText = "\"10\", '10', <b>&amp;</b> ]]> <!-- %41 %%"; })},
    {"line_ends", with([](SavedCurve &c) { c.coordinatesText = "10,\r\n10\n\n\rpoint 1 2\n"; })},
    {"every_byte", with([](SavedCurve &c) {
         // Both texts get the bytes, because each is written on a line of its own; a line feed
         // left as it is in either would split that line.
         c.countText = everyByte();
         c.coordinatesText = everyByte() + everyByte();
     })},
    {"invalid_utf8", with([](SavedCurve &c) { c.coordinatesText = "\xff\xfe\xc3(\xed\xa0\x80"; })},
    {"megabytes", with([](SavedCurve &c) { c.coordinatesText = c.coordinatesText + std::string(8 << 20, '7'); })},
    {"exact_doubles", with([](SavedCurve &c) {
         // Any double as an x; a y is a whole number of 32 bits, as it is read.
         c.points = {{0.1, std::numeric_limits<std::int32_t>::min()},
                     {std::numeric_limits<double>::denorm_min(), std::numeric_limits<std::int32_t>::max()},
                     {-0.0, -0.0},
                     {1.0 / 3, 7},
                     {1e-300, 0},
                     {-std::numeric_limits<double>::max(), 1},
                     {40.5, -1},
                     {12345678901234567.0, 2}};
     })},
    {"thirty_points", with([](SavedCurve &c) {
         // 30 points is the most a saved curve may have; the refusals below show 31 turned down.
         // The count text still says 4, as it is not tied to the number of points.
         c.points.clear();
         for (int p = 0; p < maxPoints; ++p)
             c.points.push_back({p * 1.1, -p * 7.0});
     })},
    {"options_on", with([](SavedCurve &c) {
         // Both switches are off by default, so turning them on shows that they are really read
         // and not merely left alone.
         c.options.controlPointsShown = true;
         c.options.segmentJoinsShown = true;
     })},
    {"comma_separator", with([](SavedCurve &c) { c.decimalSeparator = ','; })},
    {"space_separator", with([](SavedCurve &c) { c.decimalSeparator = ' '; })},
    {"percent_separator", with([](SavedCurve &c) { c.decimalSeparator = '%'; })},
    {"clamped_quintic", with([](SavedCurve &c) { c.options.kind = {maxDegree, CurveEnds::clamped}; })},
    {"closed_linear", with([](SavedCurve &c) { c.options.kind = {minDegree, CurveEnds::closed}; })},
    {"knots_set", with([](SavedCurve &c) { c.options.kind = {2, CurveEnds::open, {-0.5, 1, 2, 2, 4.25, 1e-3 + 5, 7}}; })},
    {"closed_knots_set", with([](SavedCurve &c) { c.options.kind = {1, CurveEnds::closed, {0, 1.5, 2, 3, 4, 4, 7}}; })},
    {"construction", with([](SavedCurve &c) { c.options.constructionAt = 3.25; })},
    {"construction_outside_the_range", with([](SavedCurve &c) { c.options.constructionAt = -1e300; })},
};

class CurveTextRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CurveTextRoundTrip, ReadsBackAsTheSameCurve)
{
    const SavedCurve &curve = GetParam().curve;
    const std::string text = curveText(curve);
    const CurveTextRead read = readCurveText(text);
    // An assertion, because the lines after it dereference the curve; the reader's reason is
    // printed if there is none.
    ASSERT_TRUE(read.curve) << read.why;
    EXPECT_EQ(*read.curve, curve);
    // The bits, not only the values: -0 stays -0.
    for (std::size_t p = 0; p < curve.points.size(); ++p) {
        // Needed besides the comparison above because -0.0 == 0.0 is true, so a lost sign would
        // pass it.
        EXPECT_EQ(std::signbit(read.curve->points[p].x), std::signbit(curve.points[p].x));
        EXPECT_EQ(std::signbit(read.curve->points[p].y), std::signbit(curve.points[p].y));
    }
}

// Goes into XML text, a PNG text chunk and a PDF stream as it stands.
TEST_P(CurveTextRoundTrip, IsPrintableAsciiThatNeedsNoEscaping)
{
    // Asserting inside the loop stops at the first bad byte; otherwise the case of eight million
    // digits could report a failure for each of them.
    for (const char c : curveText(GetParam().curve)) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast makes bytes from 0x80 up positive where char is signed, so the message shows
        // 255 and not -1. The line feed is the one control byte let through, as it ends the lines.
        ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << int(byte);
        ASSERT_EQ(std::string("<>&\"'").find(c), std::string::npos) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveTextRoundTrip, testing::ValuesIn(roundTrips), testing_support::CaseName{});

// Must stay above the tables that are built from it: objects at namespace scope in one source file
// are initialised in the order they are defined, and replaced() reads this while refusals is being
// filled.
const std::string worked = curveText(workedExample());

// The worked example's text with one piece replaced.
std::string replaced(const std::string &from, const std::string &to)
{
    std::string text = worked;
    // Only the first match is replaced. If there is none, replace() gets npos and throws while the
    // tables are being built, so a stale pattern cannot pass as an unchanged text.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The reason is compared word for word, so rewording a message means changing it here too.
struct Refusal {
    std::string name;
    std::string text;
    std::string why;
};

const Refusal refusals[] = {
    {"empty", "", "its curve does not begin with \"spline-curve\" and a version"},
    {"another_program", "tEXt whatever\n", "its curve does not begin with \"spline-curve\" and a version"},
    {"newer_version", replaced("spline-curve 1", "spline-curve 2"),
     "its curve is of version 2, which this program does not read (it reads version 1)"},
    {"version_with_a_leading_zero", replaced("spline-curve 1", "spline-curve 01"),
     "its curve's version is not a number"},
    {"version_not_a_number", replaced("spline-curve 1", "spline-curve one"), "its curve's version is not a number"},
    {"cut_short", worked.substr(0, worked.size() - 1), "its curve is damaged at line 13 (the ends)"},
    {"cut_in_the_points", worked.substr(0, worked.find("point 80")),
     "its curve is damaged at line 8 (a point)"},
    {"a_line_it_does_not_know", worked + "extra 1\n",
     "its curve has a line \"extra\" (line 14) that this program does not know"},
    {"a_line_it_does_not_know_among_the_others", replaced("degree 3\n", "degree 3\nwidth 2\n"),
     "its curve has a line \"width\" (line 13) that this program does not know"},
    {"a_name_that_is_no_text", replaced("degree 3\n", "degree 3\n\x1b[2J<b>\xff 1\n"),
     "its curve has a line \"%1B[2J%3Cb%3E%FF\" (line 13) that this program does not know"},
    {"an_empty_line", replaced("degree 3\n", "degree 3\n\n"),
     "its curve has a line \"\" (line 13) that this program does not know"},
    {"windows_line_ends", replaced("count 4\n", "count 4\r\n"), "its curve is damaged at line 2 (the count)"},
    {"raw_markup", replaced("count 4", "count <4>"), "its curve is damaged at line 2 (the count)"},
    {"lower_case_escape", replaced("count 4", "count %0a"), "its curve is damaged at line 2 (the count)"},
    {"escape_of_a_plain_byte", replaced("count 4", "count %34"), "its curve is damaged at line 2 (the count)"},
    {"short_escape", replaced("count 4", "count %0"), "its curve is damaged at line 2 (the count)"},
    {"a_count_given_twice", replaced("count 4\n", "count 4\ncount 5\n"),
     "its curve is damaged at line 3 (the count)"},
    {"an_option_given_twice", replaced("degree 3\n", "degree 3\ndegree 3\n"),
     "its curve is damaged at line 13 (the degree)"},
    {"no_count", replaced("count 4\n", ""), "its curve is damaged (the count is missing)"},
    {"no_coordinates", replaced("coordinates 10, 10, 40, 60, 80, 60, 110, 10\n", ""),
     "its curve is damaged (the coordinates is missing)"},
    {"no_points", worked.substr(0, worked.find("points 4")), "its curve is damaged (the number of points is missing)"},
    {"a_point_outside_the_points", replaced("degree 3\n", "degree 3\npoint 1 1\n"),
     "its curve is damaged at line 13 (a point)"},
    {"two_byte_separator", replaced("decimal-separator .", "decimal-separator .."),
     "its curve is damaged at line 4 (the decimal separator)"},
    {"more_points_than_a_plot", replaced("points 4", "points 31"),
     "its curve is damaged at line 5 (the number of points)"},
    {"fewer_points_than_said", replaced("points 4", "points 5"), "its curve is damaged at line 10 (a point)"},
    {"infinite_x", replaced("point 40 60", "point inf 60"), "its curve is damaged at line 7 (a point)"},
    {"nan_y", replaced("point 40 60", "point 40 nan"), "its curve is damaged at line 7 (a point)"},
    {"x_beyond_doubles", replaced("point 40 60", "point 1e400 60"), "its curve is damaged at line 7 (a point)"},
    {"plus_sign", replaced("point 40 60", "point +40 60"), "its curve is damaged at line 7 (a point)"},
    {"two_spaces", replaced("point 40 60", "point 40  60"), "its curve is damaged at line 7 (a point)"},
    {"a_third_number", replaced("point 40 60", "point 40 60 1"), "its curve is damaged at line 7 (a point)"},
    {"fractional_y", replaced("point 40 60", "point 40 60.5"), "its curve is damaged at line 7 (a point)"},
    {"y_beyond_32_bits", replaced("point 40 60", "point 40 2147483648"), "its curve is damaged at line 7 (a point)"},
    {"y_below_32_bits", replaced("point 40 60", "point 40 -2147483649"), "its curve is damaged at line 7 (a point)"},
    {"maybe", replaced("control-points no", "control-points maybe"),
     "its curve is damaged at line 10 (whether control points show)"},
    {"degree_zero", replaced("degree 3", "degree 0"), "its curve is damaged at line 12 (the degree)"},
    {"degree_six", replaced("degree 3", "degree 6"), "its curve is damaged at line 12 (the degree)"},
    {"unknown_ends", replaced("ends open", "ends wavy"), "its curve is damaged at line 13 (the ends)"},
    {"knots_too_few", worked + "knots 0,1,2,3,4,5,6\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_decreasing", worked + "knots 0,1,2,3,5,4,6,7\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_not_numbers", worked + "knots 0,1,2,3,4,5,6,x\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_infinite", worked + "knots 0,1,2,3,4,5,6,inf\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_with_a_space", worked + "knots 0,1,2,3, 4,5,6,7\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_an_empty_one", worked + "knots 0,1,2,3,,5,6,7\n", "its curve is damaged at line 14 (the knots)"},
    {"knots_none", worked + "knots \n", "its curve is damaged at line 14 (the knots)"},
    {"knots_twice", worked + "knots 0,1,2,3,4,5,6,8\nknots 0,1,2,3,4,5,6,8\n",
     "its curve is damaged at line 15 (the knots)"},
    {"construction_none", worked + "construction \n", "its curve is damaged at line 14 (the construction)"},
    {"construction_not_a_number", worked + "construction 3.5x\n", "its curve is damaged at line 14 (the construction)"},
    {"construction_infinite", worked + "construction inf\n", "its curve is damaged at line 14 (the construction)"},
};

class CurveTextRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CurveTextRefusal, SaysWhy)
{
    const CurveTextRead read = readCurveText(GetParam().text);
    // A refused text yields no curve at all, not the part read before the damage.
    EXPECT_FALSE(read.curve);
    EXPECT_EQ(read.why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(Texts, CurveTextRefusal, testing::ValuesIn(refusals), testing_support::CaseName{});

TEST(CurveText, ACurveOnItsEndsOwnKnotsKeepsNoKnotsLine)
{
    // Today's files stay as they were, byte for byte.
    EXPECT_EQ(curveText(workedExample()).find("knots"), std::string::npos);
    // These must be the very last lines, so the check also covers a construction line that should
    // not be there.
    EXPECT_TRUE(worked.ends_with("degree 3\nends open\n"));
    SavedCurve curve = workedExample();
    // One knot moved from 4 to 4.5; 0 to 7 would be the open cubic's own knots for four points.
    curve.options.kind.knots = {0, 1, 2, 3, 4.5, 5, 6, 7};
    EXPECT_TRUE(curveText(curve).ends_with("ends open\nknots 0,1,2,3,4.5,5,6,7\n"));
    curve.options.constructionAt = 4.5;
    // The construction follows the knots, and both come after the ends.
    EXPECT_TRUE(curveText(curve).ends_with("ends open\nknots 0,1,2,3,4.5,5,6,7\nconstruction 4.5\n"));
}

// Lines in another order, and options left out, as another version may
// write them: the same curve, each option left out at its default.
struct OtherLayout {
    std::string name;
    std::string text;
    // What the options should be after reading; the rest of the curve is expected to equal the
    // worked example.
    CurveOptions options;
};

std::string withoutLine(std::string text, const std::string &line)
{
    // Searching with the line feed keeps a longer value from matching: "degree 5" is not found in
    // "degree 50". The erased length is one more than the line for the same reason, so no empty
    // line, which the reader refuses, is left behind.
    const std::size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    return text.erase(at, line.size() + 1);
}

// Serves both as the source of a text to rearrange and as the curve expected back.
SavedCurve withOptions(const CurveOptions &options)
{
    SavedCurve curve = workedExample();
    curve.options = options;
    return curve;
}

// In the first case the slice from "count" to "control-points" carries the count, coordinates,
// separator and the points' block, so only the options move. The version stays first in all four,
// because the reader looks for it at the beginning. The third starts from options that differ from
// the defaults and deletes three of their lines, so a value that survived would show.
const OtherLayout otherLayouts[] = {
    {"options_first",
     "spline-curve 1\nends clamped\ndegree 2\ncontrol-points yes\nsegment-joins yes\n" +
         worked.substr(worked.find("count"), worked.find("control-points") - worked.find("count")),
     {true, true, {2, CurveEnds::clamped}}},
    {"no_options", worked.substr(0, worked.find("control-points")), {}},
    {"only_the_control_points", withoutLine(withoutLine(withoutLine(curveText(withOptions({true, true, {5, CurveEnds::closed}})),
                                                                     "segment-joins yes"),
                                                         "degree 5"),
                                             "ends closed"),
     {true, false, {}}},
    {"the_points_last", [] {
         std::string text = worked;
         // The block runs from its heading to the first option. "control-points" cannot be
         // mistaken for the heading, as no 4 follows it.
         const std::size_t from = text.find("points 4"), to = text.find("control-points");
         // Copied out before the erase, since both positions refer to the uncut text.
         const std::string points = text.substr(from, to - from);
         text.erase(from, to - from);
         return text + points;
     }(), {}},
};

class CurveTextOfAnotherLayout : public testing::TestWithParam<OtherLayout> {};

TEST_P(CurveTextOfAnotherLayout, ReadsAsTheCurveWithTheDefaultsForWhatItLeavesOut)
{
    const CurveTextRead read = readCurveText(GetParam().text);
    ASSERT_TRUE(read.curve) << read.why;
    // Options that the text leaves out must come back at their defaults, which the table's
    // expected options spell as {}.
    EXPECT_EQ(*read.curve, withOptions(GetParam().options));
}

INSTANTIATE_TEST_SUITE_P(Texts, CurveTextOfAnotherLayout, testing::ValuesIn(otherLayouts), testing_support::CaseName{});

TEST(CurveText, LinesInAnyOrderReadAsTheSameCurve)
{
    // Every line but the version and the points' block, turned around.
    const SavedCurve curve = withOptions({true, false, {4, CurveEnds::clamped}});
    const std::string text = curveText(curve);
    std::vector<std::string> lines;
    // Splits after each line feed and keeps it with its line. This relies on the text ending in
    // one: without it find would return npos, end + 1 would wrap to 0 and the loop would start
    // over.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end + 1 - at));
        at = end + 1;
    }
    // The space after "points" belongs to the pattern, which a "point 10 10" line does not match.
    const auto pointsAt = std::find_if(lines.begin(), lines.end(), [](const std::string &l) { return l.starts_with("points "); });
    ASSERT_NE(pointsAt, lines.end());
    // The heading and its four points stay together and in order, because a point line outside the
    // block is refused.
    const std::string block = std::accumulate(pointsAt, pointsAt + 5, std::string());
    lines.erase(pointsAt, pointsAt + 5);
    std::string reordered = lines.front();
    // Goes from the last line back to the second, leaving out the version, which already stands
    // first. The points' block goes in after the first line taken, so the result runs: version,
    // ends, points, degree, the switches, separator, coordinates, count.
    for (auto line = lines.rbegin(); line + 1 != lines.rend(); ++line)
        reordered += *line + (line == lines.rbegin() ? block : "");
    // Guards the test itself: if the shuffle had changed nothing, the reading below would prove
    // nothing about order.
    ASSERT_NE(reordered, text);
    const CurveTextRead read = readCurveText(reordered);
    ASSERT_TRUE(read.curve) << read.why;
    EXPECT_EQ(*read.curve, curve);
}

// Every option's default is what a curve has when nothing sets it, and each
// of its values reads back as written.
TEST(CurveOptionTable, DefaultsAreTheCurvesAndEveryValueReadsBack)
{
    // Collects the defaults of the whole table in one object, so the comparison after the loop
    // would also catch an option whose setter writes to another's field.
    CurveOptions defaults;
    for (const CurveOption &option : curveOptionTable()) {
        SCOPED_TRACE(std::string(option.key));
        EXPECT_EQ(option.valueOf(CurveOptions{}), option.defaultValue);
        EXPECT_TRUE(option.setValue(defaults, option.defaultValue));
        // Compares addresses: the lookup has to return the table's own entry, so the table must be
        // the same object at each call.
        EXPECT_EQ(curveOptionNamed(option.key), &option);
        // The free values: a few of each, and none.
        const std::vector<std::string_view> values =
            option.key == "knots"          ? std::vector<std::string_view>{"0,1,2.5,3,4,5,6,7", "-1e-300,0", "", "7"}
            : option.key == "construction" ? std::vector<std::string_view>{"3.25", "-0", "1e+300", ""}
            : option.isSwitch              ? std::vector<std::string_view>{"yes", "no"}
                            : [&] {
                                  // For an option with fixed choices the list comes from the table
                                  // itself, so a choice added there is tested without a change
                                  // here.
                                  std::vector<std::string_view> v;
                                  for (const CurveOptionChoice &choice : option.choices)
                                      v.push_back(choice.value);
                                  return v;
                              }();
        for (const std::string_view value : values) {
            CurveOptions set;
            // A new object for each value, so none can pass on what an earlier one left. Values
            // must be in the spelling the writer uses, as in "1e+300", because the text that comes
            // back is compared. A single knot "7" is accepted here; whether the knots suit the
            // number of points is judged when a whole curve is read.
            ASSERT_TRUE(option.setValue(set, value)) << value;
            EXPECT_EQ(option.valueOf(set), value);
        }
        CurveOptions untouched;
        // True just for the options with free values, the knots and the construction, whose lines
        // are left out when nothing is set.
        EXPECT_EQ(option.keptOnlyWhenSet, option.choices.empty() && !option.isSwitch);
        std::vector<std::string_view> wrongs{"maybe", "Open", " 3", "yes ", "1,,2", "1, 2", "+1", "inf", "nan", "1,", "0x1"};
        // The empty text means "not set" for a free value, and 0 and 6 are ordinary numbers there,
        // so these three are wrong only for switches and choices.
        if (!option.keptOnlyWhenSet)
            wrongs.insert(wrongs.end(), {"", "0", "6"});
        for (const std::string_view wrong : wrongs)
            if (std::find(values.begin(), values.end(), wrong) == values.end()) {
                // One object is used for all the wrong values: a refusal must change nothing, so
                // it has to equal the defaults after each of them.
                EXPECT_FALSE(option.setValue(untouched, wrong)) << wrong;
                EXPECT_EQ(untouched, CurveOptions{});
            }
    }
    EXPECT_EQ(defaults, CurveOptions{});
    // "points" begins a line of the text but is no option, so the lookup finds nothing.
    EXPECT_EQ(curveOptionNamed("points"), nullptr);
}

TEST(CurveText, LongerThanAnyFieldIsRefusedUnread)
{
    // The spaces alone fill the limit, so the worked text in front takes the whole past it. The
    // start is a valid curve, and the exact reason below shows that the length was judged before
    // the content.
    const std::string text = worked + std::string(largestCurveText, ' ');
    const CurveTextRead read = readCurveText(text);
    EXPECT_FALSE(read.curve);
    EXPECT_EQ(read.why, "its curve is longer than 64 MiB");
}

} // namespace
