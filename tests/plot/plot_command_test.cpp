// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plot command end to end on a recording canvas: clearing, reading and
// drawing every segment, and what stays when an input fails.
#include "plot/errors.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/segment_trace.h"
#include "support/point_texts.h"
#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace Unit1;
using testing_support::messageOf;
using testing_support::CanvasCall;
using testing_support::RecordingArea;
using testing_support::callsPerSegment;
using testing_support::lineTosPerSegment;
using testing_support::traceSegment;

class PlotCommandTest : public testing_support::ModuleStateTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each starts with its own recording.
    // The size given here is the one the clearing rectangle must show.
    RecordingArea area{770, 504};

    std::size_t countOf(CanvasCall::Kind kind) const
    {
        const auto &calls = area.canvas.calls;
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [kind](const CanvasCall &c) { return c.kind == kind; }));
    }
};

// The segment's own trace is checked call by call in the segment's tests;
// the click is the clear, then exactly that trace.
TEST_F(PlotCommandTest, WorkedClickIsTheClearThenTheSegmentsTrace)
{
    area.canvas.Brush.Color = 0x00FF00; // the command must set its own brush
    Button1Click(area, "4", "10, 10, 40, 60, 80, 60, 110, 10");

    std::vector<CanvasCall> expected{CanvasCall::rectangle(0, 0, 770, 504, clDefault)};
    const std::vector<CanvasCall> trace = traceSegment(1);
    expected.insert(expected.end(), trace.begin(), trace.end());
    EXPECT_EQ(area.canvas.calls, expected);
    // Guards the comparison above: if both the click and the trace drew nothing, the two lists
    // would still be equal.
    EXPECT_EQ(countOf(CanvasCall::Kind::LineTo), lineTosPerSegment);
}

struct CountCase {
    const char *name;
    std::string count;
    std::string coordinates;
    std::size_t segments;
    friend void PrintTo(const CountCase &c, std::ostream *out) { *out << c.name; }
};

class PlotCommandSegments : public PlotCommandTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PlotCommandSegments, AreTheCountLessThree)
{
    Button1Click(area, GetParam().count, GetParam().coordinates);
    EXPECT_EQ(area.canvas.calls.front(), CanvasCall::rectangle(0, 0, 770, 504, clDefault));
    // One rectangle in the whole recording: the area is cleared per click, not per segment.
    EXPECT_EQ(countOf(CanvasCall::Kind::Rectangle), 1u);
    EXPECT_EQ(countOf(CanvasCall::Kind::MoveTo), 100 * GetParam().segments);
    EXPECT_EQ(countOf(CanvasCall::Kind::LineTo), lineTosPerSegment * GetParam().segments);
}

// A count n gives n - 3 segments, and none from 3 down: 5 gives 2, so 200 MoveTo calls, and 30,
// the largest count taken, gives 27. Below 3 the difference is negative and must not reach a loop
// bound as a large unsigned number.
INSTANTIATE_TEST_SUITE_P(Counts, PlotCommandSegments,
    ::testing::Values(
        CountCase{"negative", "-2", "", 0},
        CountCase{"zero", "0", "", 0},
        CountCase{"three", "3", "1, 1, 2, 2, 3, 3", 0},
        CountCase{"four", "4", "1, 1, 2, 2, 3, 3, 4, 4", 1},
        CountCase{"five", "5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40", 2},
        CountCase{"thirty", "30", testing_support::pointListText(30, [](int p) { return 5 * p; }, [](int p) { return p % 2 ? 20 : 80; }), 27}),
    testing_support::CaseName());

struct ExtremeCount {
    const char *name;
    std::string text;
    std::int32_t value;
    friend void PrintTo(const ExtremeCount &c, std::ostream *out) { *out << c.name; }
};

// Counts at and near the bottom of the 32-bit range: nothing to draw, and no
// arithmetic on the count may wrap into a large number of segments.
class PlotCommandLowestCounts : public PlotCommandTest, public ::testing::WithParamInterface<ExtremeCount> {};

TEST_P(PlotCommandLowestCounts, ClearOnlyAndDrawNothing)
{
    // The four points are good ones, so an empty drawing is due to the count alone.
    Button1Click(area, GetParam().text, "10, 10, 40, 60, 80, 60, 110, 10");
    // The count is kept as read, not raised to zero.
    EXPECT_EQ(pointCount, GetParam().value);
    EXPECT_EQ(area.canvas.calls, std::vector{CanvasCall::rectangle(0, 0, 770, 504, clDefault)});
}

// Taking 3 from INT32_MIN in 32 bits would wrap to 2147483645, a huge number of segments. The two
// values above it would wrap as well; INT32_MIN + 3 is the first where the subtraction fits. The
// texts reach these values through several bases: "-&20000000000" is -(2 * 8^10) = -2^31.
INSTANTIATE_TEST_SUITE_P(Ends, PlotCommandLowestCounts,
    ::testing::Values(
        ExtremeCount{"minDecimal", "-2147483648", INT32_MIN},
        ExtremeCount{"minDollarHex", "-$80000000", INT32_MIN},
        ExtremeCount{"minZeroXHex", "-0x80000000", INT32_MIN},
        ExtremeCount{"minBinary", "-%1" + std::string(31, '0'), INT32_MIN},
        ExtremeCount{"minOctal", "-&20000000000", INT32_MIN},
        ExtremeCount{"minPlusOneHex", "-0x7FFFFFFF", INT32_MIN + 1},
        ExtremeCount{"minPlusTwoDecimal", "-2147483646", INT32_MIN + 2},
        ExtremeCount{"minPlusThreeBinary", "-%" + std::string(29, '1') + "01", INT32_MIN + 3},
        ExtremeCount{"minPlusFourOctal", "-&17777777774", INT32_MIN + 4},
        ExtremeCount{"minusOne", "-1", -1}),
    testing_support::CaseName());

// Counts at the top of the range are refused before anything is drawn.
class PlotCommandHighestCounts : public PlotCommandTest, public ::testing::WithParamInterface<ExtremeCount> {};

TEST_P(PlotCommandHighestCounts, AreRefusedAfterTheClear)
{
    // The points would do here too; it is the count that is refused, and the message gives it in
    // decimal whatever base it was typed in: "+0x7ffffffe" is reported as 2147483646.
    EXPECT_EQ(messageOf([&] { Button1Click(area, GetParam().text, "10, 10, 40, 60, 80, 60, 110, 10"); }),
              std::to_string(GetParam().value) + " points are more than the 30 that can be plotted");
    EXPECT_EQ(area.canvas.calls, std::vector{CanvasCall::rectangle(0, 0, 770, 504, clDefault)});
}

INSTANTIATE_TEST_SUITE_P(Ends, PlotCommandHighestCounts,
    ::testing::Values(
        ExtremeCount{"maxDecimal", "2147483647", INT32_MAX},
        ExtremeCount{"maxDollarHex", "$7FFFFFFF", INT32_MAX},
        ExtremeCount{"maxBinary", "%" + std::string(31, '1'), INT32_MAX},
        ExtremeCount{"maxOctal", "&17777777777", INT32_MAX},
        ExtremeCount{"maxMinusOneHex", "+0x7ffffffe", INT32_MAX - 1},
        ExtremeCount{"maxMinusThree", "2147483644", INT32_MAX - 3}),
    testing_support::CaseName());

TEST_F(PlotCommandTest, FivePointsDrawTwoJoinedSegments)
{
    Button1Click(area, "5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40");
    const auto &calls = area.canvas.calls;
    // Stops the test before the indexing below could run past the end. Call 0 is the clear, so the
    // first segment fills calls 1 to callsPerSegment and the second begins one later.
    ASSERT_EQ(calls.size(), 1 + 2 * callsPerSegment);
    // The second segment starts on the first one's closing point.
    EXPECT_EQ(calls[callsPerSegment], CanvasCall::lineTo(392, 258));
    // The shared point fits the weights 1, 4, 1 over six on points two to four, at 5 pixels a
    // unit: x = 5 * (40 + 4 * 80 + 110) / 6 = 391.7 and y = 5 * (60 + 4 * 60 + 10) / 6 = 258.3.
    EXPECT_EQ(calls[callsPerSegment + 1], CanvasCall::moveTo(392, 258));
}

TEST_F(PlotCommandTest, BadCountClearsTheAreaAndDrawsNothing)
{
    EXPECT_EQ(messageOf([&] { Button1Click(area, "", "10, 10, 40, 60, 80, 60, 110, 10"); }),
              "\"\" is an invalid integer");
    // The clear comes before the count is read, so a refused count still leaves an emptied area.
    EXPECT_EQ(area.canvas.calls, std::vector{CanvasCall::rectangle(0, 0, 770, 504, clDefault)});
}

TEST_F(PlotCommandTest, BadCoordinateClearsTheAreaAndDrawsNothing)
{
    // The list ends after seven numbers, so the fourth point has no y.
    EXPECT_THROW(Button1Click(area, "4", "10, 10, 40, 60, 80, 60, 110"), EConvertError);
    EXPECT_EQ(area.canvas.calls.size(), 1u);
    // The count is stored before the coordinates are read, and a failure there does not undo it.
    EXPECT_EQ(pointCount, 4);
}

TEST_F(PlotCommandTest, AnOverflowInALaterSegmentKeepsTheEarlierOnes)
{
    // The first segment ends near y = 5 * 2^31 / 6, within range; the second
    // heads for four times that.
    const std::string coordinates = "10, 10, 40, 60, 80, 60, 110, 2147483647, 140, 40";
    // Four points of the same list give the clear and the first segment alone: the calls that the
    // failing click must still have made, in the same order.
    RecordingArea firstOnly{770, 504};
    Button1Click(firstOnly, "4", coordinates);

    EXPECT_THROW(Button1Click(area, "5", coordinates), EOverflow);
    const auto &calls = area.canvas.calls;
    // Needed before std::equal, which reads as many calls as firstOnly has without checking that
    // the other list is that long. More calls than one segment, but fewer LineTo than two, place
    // the stop inside the second segment.
    ASSERT_GT(calls.size(), firstOnly.canvas.calls.size());
    EXPECT_TRUE(std::equal(firstOnly.canvas.calls.begin(), firstOnly.canvas.calls.end(), calls.begin()));
    EXPECT_LT(countOf(CanvasCall::Kind::LineTo), 2 * lineTosPerSegment);
}

TEST_F(PlotCommandTest, AnXTooLargeForADoubleEndsTheCommand)
{
    EXPECT_THROW(Button1Click(area, "4", "1e400, 10, 40, 60, 80, 60, 110, 10"), EOverflow);
    EXPECT_EQ(area.canvas.calls.size(), 1u);
}

TEST_F(PlotCommandTest, SameInputTwiceGivesTheSameCalls)
{
    Button1Click(area, "5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40");
    // A copy, because the recording is emptied before the second click. Equal calls show that what
    // the first click left in the module's state does not change the next.
    const auto first = area.canvas.calls;
    area.canvas.calls.clear();
    Button1Click(area, "5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40");
    EXPECT_EQ(area.canvas.calls, first);
}

TEST_F(PlotCommandTest, ClearsWhateverSizeTheAreaHasNow)
{
    RecordingArea resized{1015, 300};
    Button1Click(resized, "0", "");
    EXPECT_EQ(resized.canvas.calls, std::vector{CanvasCall::rectangle(0, 0, 1015, 300, clDefault)});
}

} // namespace
