// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The editing and undo rules as a table of sequences (history_cases.txt,
// which the web page's module is run against too), here against the
// history itself with a view that notes what it was asked to show.
#include "editing/curve_editing.h"

#include "history_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The number counts from 1 over the whole table, blank and comment lines included, so that a
// failure's trace points at the line to open in the text file.
struct Line {
    int number;
    std::string text;
};

struct Case {
    std::string name;
    std::vector<Line> lines;
};

// GoogleTest finds this by the argument's type and prints a failing case by name, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // When a first non-space exists a last one does too, so the length is at least 1: " 4 " has
    // both at index 1 and gives 1 - 1 + 1 = 1 character. Only spaces are cut, not tabs.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    std::istringstream table{std::string(historyCases)};
    std::string line;
    for (int number = 1; std::getline(table, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        // An expectation cannot be taken for a heading, nor the reverse: "== " has a second equals
        // sign where "= " has its space. Lines ahead of the first heading belong to no case and
        // are dropped.
        if (line.starts_with("== "))
            all.push_back({line.substr(3), {}});
        else if (!all.empty())
            all.back().lines.push_back({number, line});
    }
    return all;
}

// The first bar divides the count from the coordinates. Text without a bar is all count, with
// empty coordinates.
Unit1::PointListTexts texts(std::string_view text)
{
    const auto bar = text.find('|');
    if (bar == std::string_view::npos)
        return {trimmed(text), {}};
    return {trimmed(text.substr(0, bar)), trimmed(text.substr(bar + 1))};
}

std::string textOf(const std::optional<Unit1::PointListTexts> &texts)
{
    return texts ? texts->count + " | " + texts->coordinates : "none";
}

// The flags are only ever set here, so they gather everything shown since the view was last
// replaced by a fresh one.
class NotingView final : public editing::CurveView {
public:
    bool fields = false, picture = false;

    void showFields(const Unit1::PointListTexts &) override { fields = true; }
    void draw(const Unit1::PointListTexts &, const std::vector<double> &) override { picture = true; }

    std::string shown() const
    {
        if (fields && picture)
            return "fields, picture";
        return fields ? "fields" : picture ? "picture" : "nothing";
    }
};

// The word before the first space, and the rest.
std::pair<std::string, std::string> split(const std::string &line)
{
    const auto space = line.find(' ');
    if (space == std::string::npos)
        return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// A bare "undo" means once and "undo 3" three times. Text that is no number makes std::stoi throw,
// which fails the case.
int repeats(const std::string &rest)
{
    return rest.empty() ? 1 : std::stoi(rest);
}

class CurveHistoryTable : public testing::TestWithParam<Case> {};

// Runs one case's lines in order on a single CurveEditing, so each operation starts from the state
// the earlier ones left. Lines starting with "= " check that state, and the others change it.
TEST_P(CurveHistoryTable, DoesWhatTheTableSays)
{
    NotingView view;
    editing::CurveEditing curve(view);
    int edits = 0;
    for (const Line &line : GetParam().lines) {
        SCOPED_TRACE("history_cases.txt:" + std::to_string(line.number) + ": " + line.text);
        if (line.text.starts_with("= ")) {
            const auto [what, expected] = split(line.text.substr(2));
            const editing::CurveHistory &history = curve.history();
            std::string actual;
            if (what == "fields") {
                EXPECT_EQ(curve.state().fields, texts(expected));
            } else if (what == "drawn") {
                // The expected text goes through texts and textOf as well, so spacing around the
                // bar in the table makes no difference. "none" is compared as it stands, since as
                // a count it would come back with a bar after it.
                EXPECT_EQ(textOf(curve.state().drawn), expected == "none" ? expected : textOf(texts(expected)));
            } else if (what == "steps") {
                // The names are joined in the history's order, as in "Plot, Move Point 1", and a
                // history without steps reads "none".
                for (const editing::CurveStep &step : history.steps())
                    actual += (actual.empty() ? "" : ", ") + step.name;
                EXPECT_EQ(actual.empty() ? "none" : actual, expected);
            } else if (what == "count") {
                EXPECT_EQ(history.count(), std::stoi(expected));
            } else if (what == "index") {
                EXPECT_EQ(history.index(), std::stoi(expected));
            } else if (what == "undo-text") {
                EXPECT_EQ(history.canUndo() ? history.undoText() : "none", expected);
            } else if (what == "redo-text") {
                EXPECT_EQ(history.canRedo() ? history.redoText() : "none", expected);
            } else if (what == "clean") {
                EXPECT_EQ(history.isClean() ? "yes" : "no", expected);
            } else if (what == "shown") {
                EXPECT_EQ(view.shown(), expected);
            } else {
                ADD_FAILURE() << "no such expectation";
            }
            continue;
        }
        // Assigned over in place, so the curve keeps showing to this same object. Expectations
        // have already gone on to the next line, so several in a row can ask about the same
        // operation.
        view = NotingView{};
        const auto [what, rest] = split(line.text);
        const auto colon = rest.find(':');
        // For "drag Move Point 2: 4 | 10, 10" the name is "Move Point 2" and the rest follows the
        // colon; its leading space goes when texts trims it. With no colon the name is the whole
        // rest.
        const std::string name = rest.substr(0, colon);
        const std::string after = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        if (what == "type") {
            curve.type(texts(rest));
        } else if (what == "plot") {
            curve.plot();
        } else if (what == "edit") {
            // A cancel's colon belongs to its first word, because split ends at the space. Its
            // frames are therefore all of rest, while a drag's come after the colon that closes
            // its name.
            curve.edit(name, texts(after), curve.state().knots);
        } else if (what == "drag" || what == "cancel:") {
            // A copy from before the first frame, which the frames then overwrite. A drag hands it
            // to record once, after the last frame, so its frames are not recorded one by one; a
            // cancel puts it back.
            const editing::CurveState before = curve.state();
            std::istringstream frames(what == "drag" ? after : rest);
            for (std::string frame; std::getline(frames, frame, ';');)
                curve.setState({texts(frame), texts(frame), before.knots});
            if (what == "drag")
                curve.record(name, before);
            else
                curve.setState(before);
        } else if (what == "undo" || what == "redo") {
            for (int i = repeats(rest); i > 0; --i)
                what == "undo" ? curve.undo() : curve.redo();
        } else if (what == "open") {
            curve.open({texts(rest), texts(rest), {}});
        } else if (what == "save") {
            curve.markSaved();
        } else if (what == "edits") {
            for (int i = repeats(rest); i > 0; --i) {
                // The count runs on through the whole case, also across several "edits" lines. It
                // gives 11, 12 and so on up to 59, then 10 and 11 again, so no edit repeats the
                // coordinates of the one before it.
                const std::string x = std::to_string(10 + ++edits % 50);
                curve.edit("Move Point 1", {"2", x + ", 10, 60, 60"}, {});
            }
        } else {
            // A misspelt word in the table fails the case here and is not passed over in silence.
            ADD_FAILURE() << "no such operation";
        }
    }
}

// "undo, then redo" becomes "UndoThenRedo": anything but a letter or digit is dropped and raises
// the next letter. Names that differ only in such characters or in those capitals would collide,
// and GoogleTest wants each one unique.
std::string testName(const testing::TestParamInfo<Case> &info)
{
    // The case's words run together, as GoogleTest's names must be.
    std::string name;
    bool upper = true;
    for (const char c : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveHistoryTable, testing::ValuesIn(cases()), testName);

// The table itself: read, and every case with something to check.
TEST(CurveHistoryCases, AreReadWhole)
{
    const std::vector<Case> all = cases();
    // A floor, not the exact number: cases may be added freely, but a table that came out empty or
    // cut short is noticed.
    ASSERT_GE(all.size(), 15u);
    for (const Case &c : all) {
        SCOPED_TRACE(c.name);
        // A case without an expectation would pass whatever the history did.
        EXPECT_TRUE(std::any_of(c.lines.begin(), c.lines.end(),
                                [](const Line &line) { return line.text.starts_with("= "); }));
    }
}

} // namespace
