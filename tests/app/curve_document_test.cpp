// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The document by itself, on a surface that records what it is given to
// draw: two documents side by side that never see each other's curve, and
// the rules of typing, edits, undo, redo, opening and saving, a row each.
#include "document/curve_document.h"
#include "document/drawing_surface.h"

#include "plot/plot_outcome.h"

#include "support/module_state.h"
#include "support/recording_canvas.h"
#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::CanvasCall;
using Unit1::PointListTexts;

// Checks that each curve document keeps its own fields, picture, options, history and file path. A
// document draws through a surface that empties its list of calls before a drawing, so the list
// holds the last picture alone, to be compared with a fresh plot of the same texts and options.
// The rules are rows of a table: a row's steps run on a new document, then one test body compares
// the outcome with the row. Typing reaches the picture only through a plot, while edits, opening
// and option changes redraw without one.
class RecordingSurface : public DrawingSurface {
public:
    void drawWith(const std::function<void(Unit1::TDrawingArea &)> &draw) override
    {
        area.canvas.calls.clear();
        // Counts even a drawing that comes out the same as the last, which the list of calls alone
        // could not tell.
        ++drawings;
        draw(area);
    }

    // The size has to stay that of drawingOf, or the same curve could give two different lists of
    // calls.
    testing_support::RecordingArea area{770, 504};
    int drawings = 0;
};

const PointListTexts four{"4", "10, 10, 40, 60, 80, 60, 110, 10"};
const PointListTexts six{"6", "20, 90, 60, 5, 100, 95, 140, 5, 120, 60, 150, 50"};
const PointListTexts five{"5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40"};

// What a plot of texts with options draws, on a surface of its own.
std::vector<CanvasCall> drawingOf(const PointListTexts &texts, const Unit1::CurveOptions &options)
{
    testing_support::RecordingArea area(770, 504);
    Unit1::plotCurve(area, texts, options);
    return area.canvas.calls;
}

// std::stoi throws on a text that does not begin with a number, so this serves only texts whose
// points were read.
std::size_t pointsOf(const PointListTexts &texts)
{
    return std::size_t(std::stoi(texts.count));
}

class CurveDocumentTest : public testing_support::ModuleStateTest {};

TEST_F(CurveDocumentTest, TwoDocumentsNeverSeeEachOthersCurve)
{
    RecordingSurface surfaceA, surfaceB;
    CurveDocument a(surfaceA), b(surfaceB);
    a.setFields(four);
    a.plot();
    // Plotted after A: a curve that the two shared would now hold six points, and the check of A's
    // four would fail.
    b.setFields(six);
    b.plot();

    EXPECT_EQ(a.drawnPoints().size(), 4u);
    EXPECT_EQ(b.drawnPoints().size(), 6u);
    ASSERT_TRUE(a.savedCurve());
    EXPECT_EQ(a.savedCurve()->points.size(), 4u);
    EXPECT_EQ(a.savedCurve()->coordinatesText, four.coordinates);
    EXPECT_EQ(b.savedCurve()->points.size(), 6u);

    // A's options draw A's curve, and only on A's surface.
    const int drawnOnB = surfaceB.drawings;
    // No plot is asked for: a new option has to draw the curve again by itself.
    a.setKind({2, Unit1::CurveEnds::open});
    EXPECT_EQ(surfaceA.area.canvas.calls, drawingOf(four, {false, false, {2, Unit1::CurveEnds::open}}));
    a.setControlPointsShown(true);
    EXPECT_EQ(surfaceA.area.canvas.calls, drawingOf(four, {true, false, {2, Unit1::CurveEnds::open}}));
    EXPECT_EQ(surfaceB.drawings, drawnOnB);
    EXPECT_EQ(a.drawnPoints().size(), 4u);

    // B keeps its own options: its next plot is the default kind, unmarked.
    b.plot();
    EXPECT_EQ(surfaceB.area.canvas.calls, drawingOf(six, {}));
    b.setSegmentJoinsShown(true);
    EXPECT_EQ(surfaceB.area.canvas.calls, drawingOf(six, {false, true, {}}));
    EXPECT_EQ(a.options(), (Unit1::CurveOptions{true, false, {2, Unit1::CurveEnds::open}}));
    EXPECT_EQ(b.options(), (Unit1::CurveOptions{false, true, {}}));
    EXPECT_EQ(a.savedCurve()->options, a.options());
    EXPECT_EQ(b.savedCurve()->options, b.options());

    // One stopped by a range error keeps how far it got; the other does not.
    a.setFields({"5", "0, 0, 10, 0, 20, 0, 30, 0, 3000000000, 0"});
    // The last x, 3000000000, is above 2147483647, the largest signed 32-bit integer; the other
    // numbers are small, so tracing begins and then stops.
    a.plot();
    EXPECT_TRUE(a.outcome().traced.stoppedAt);
    EXPECT_TRUE(a.plotError());
    EXPECT_FALSE(b.outcome().traced.stoppedAt);
    EXPECT_FALSE(b.plotError());
    EXPECT_EQ(b.drawnCurve()->traced, b.outcome().traced);
}

TEST_F(CurveDocumentTest, TheModulesTableIsLeftAlone)
{
    // Puts one point in the module's own table first. A document that read six into it would
    // change both pointCount and xCoords[0], whose value in six is 20.
    Unit1::getCoords("1", "7, 7");
    RecordingSurface surface;
    CurveDocument document(surface);
    document.setFields(six);
    document.plot();
    EXPECT_EQ(Unit1::pointCount, 1);
    EXPECT_EQ(Unit1::xCoords[0], 7.0);
    EXPECT_EQ(document.drawnPoints().size(), 6u);
}

// One rule of the document: steps done from a fresh document, then what it
// must hold.
struct RuleCase {
    std::string name;
    std::function<void(CurveDocument &)> steps;
    PointListTexts fields;
    // Empty where nothing was plotted. A plot whose texts do not read is another case: it has its
    // texts here and drawnPoints of 0.
    std::optional<PointListTexts> drawn;
    std::size_t drawnPoints = 0;
    bool modified = false;
    int undoSteps = 0;
    // The position in the history. A step taken back still counts in undoSteps, so one step undone
    // is a count of 1 and an index of 0.
    int undoIndex = 0;
    QString path;
};

class DocumentRule : public CurveDocumentTest, public testing::WithParamInterface<RuleCase> {};

// Only a name to the document, which is handed the curve itself along with it; no test here writes
// a file there.
const QString kept = QStringLiteral("/kept/curve.png");

// Returned by value, since the document and the surface that made the curve end with this call.
Unit1::SavedCurve keptCurve(const PointListTexts &texts)
{
    RecordingSurface surface;
    CurveDocument document(surface);
    document.setFields(texts);
    document.plot();
    return *document.savedCurve();
}

// The rows copy four, five, six and kept while the program starts, so those constants have to
// stand above the table.
const RuleCase rules[] = {
    {"TypingIsNoStepAndDrawsNothing", [](CurveDocument &d) { d.setFields(four); }, four, std::nullopt, 0, false,
     0, 0, {}},
    {"APlotIsNoStepOfItsOwn",
     [](CurveDocument &d) {
         d.setFields(four);
         d.plot();
     },
     four, four, 4, false, 0, 0, {}},
    {"UndoTakesBackTheTypingAsAStep",
     [](CurveDocument &d) {
         // Typing still pending at an undo becomes a step first and is then taken back: the
         // history holds one step and stands at 0.
         d.setFields(four);
         d.undo();
     },
     {}, std::nullopt, 0, false, 1, 0, {}},
    {"RedoBringsTheTypingAgain",
     [](CurveDocument &d) {
         d.setFields(four);
         d.undo();
         d.redo();
     },
     four, std::nullopt, 0, false, 1, 1, {}},
    {"AnEditIsOneStepOfFieldsAndPicture",
     [](CurveDocument &d) {
         d.setFields(four);
         d.plot();
         d.edit(QStringLiteral("Move Point"), five);
     },
     five, five, 5, false, 1, 1, {}},
    {"UndoingAnEditBringsBackTheTypedTextUnplotted",
     [](CurveDocument &d) {
         d.setFields(four);
         d.plot();
         // Typed but never plotted, so the undo puts this text back in the fields while the
         // picture returns to four.
         d.setFields({"4", "10, 10, 40, 60, 80, 60, 110, 10 typed"});
         d.edit(QStringLiteral("Move Point"), five);
         d.undo();
     },
     {"4", "10, 10, 40, 60, 80, 60, 110, 10 typed"}, four, 4, false, 1, 0, {}},
    {"TypingAfterAnEditIsUndoneFirst",
     [](CurveDocument &d) {
         d.edit(QStringLiteral("Move Point"), four);
         // The typing becomes the second step when undo is called, so the edit before it stays in
         // place at index 1.
         d.setFields(six);
         d.undo();
     },
     four, four, 4, false, 2, 1, {}},
    {"AnEditTooLongForTheFieldsChangesNothing",
     [](CurveDocument &d) {
         // Ten characters of coordinates at most: four has 31 and is refused whole, while "1, 1"
         // fits.
         d.setFieldLengths(2, 10);
         d.setFields({"1", "1, 1"});
         EXPECT_FALSE(d.edit(QStringLiteral("Move Point"), four));
     },
     {"1", "1, 1"}, std::nullopt, 0, false, 0, 0, {}},
    {"OpeningPlotsItAndStartsTheHistoryClean",
     [](CurveDocument &d) {
         d.edit(QStringLiteral("Move Point"), six);
         EXPECT_TRUE(d.open(keptCurve(four), kept));
     },
     four, four, 4, false, 0, 0, kept},
    {"TypingAfterOpeningIsAChange",
     [](CurveDocument &d) {
         d.open(keptCurve(four), kept);
         // No step enters the history, yet the document counts as modified: that state does not
         // rest on undo steps alone.
         d.setFields(five);
     },
     five, four, 4, true, 0, 0, kept},
    {"UndoingTheTypingAfterOpeningIsNoChange",
     [](CurveDocument &d) {
         d.open(keptCurve(four), kept);
         d.setFields(five);
         d.undo();
     },
     four, four, 4, false, 1, 0, kept},
    {"AnOptionAfterOpeningIsAChange",
     [](CurveDocument &d) {
         d.open(keptCurve(four), kept);
         d.setControlPointsShown(true);
     },
     four, four, 4, true, 0, 0, kept},
    {"OpeningTextsTooLongForTheFieldsChangesNothing",
     [](CurveDocument &d) {
         d.setFields(six);
         d.plot();
         // One character short of the 40 in five's coordinates. The text of six, 48 long, was
         // typed before the limit and stays in the fields.
         d.setFieldLengths(1, 39);
         EXPECT_FALSE(d.open(keptCurve(five), kept));
     },
     six, six, 6, false, 0, 0, {}},
    {"SavingIsTheCleanState",
     [](CurveDocument &d) {
         d.edit(QStringLiteral("Move Point"), four);
         d.markSaved(kept);
     },
     four, four, 4, false, 1, 1, kept},
    {"AnEditAfterSavingIsAChangeItsUndoIsNot",
     [](CurveDocument &d) {
         d.edit(QStringLiteral("Move Point"), four);
         d.markSaved(kept);
         d.edit(QStringLiteral("Move Point"), five);
         EXPECT_TRUE(d.isModified());
         // Back at index 1, where the document was saved, it is unmodified again, though the
         // undone step still counts.
         d.undo();
     },
     four, four, 4, false, 2, 1, kept},
    {"APlotThatDoesNotReadKeepsNoPoints",
     [](CurveDocument &d) {
         d.setFields(four);
         d.plot();
         // The failed plot replaces the drawn texts but leaves no points, so the row expects the
         // junk as drawn and 0 points.
         d.setFields({"4", "10, 10, junk"});
         d.plot();
         EXPECT_TRUE(d.plotError());
     },
     {"4", "10, 10, junk"}, PointListTexts{"4", "10, 10, junk"}, 0, false, 0, 0, {}},
};

TEST_P(DocumentRule, Holds)
{
    const RuleCase &c = GetParam();
    RecordingSurface surface;
    CurveDocument document(surface);
    c.steps(document);
    EXPECT_EQ(document.fields(), c.fields);
    EXPECT_EQ(document.drawn(), c.drawn);
    EXPECT_EQ(document.drawnPoints().size(), c.drawnPoints);
    EXPECT_EQ(document.isModified(), c.modified);
    EXPECT_EQ(document.history().count(), c.undoSteps);
    EXPECT_EQ(document.history().index(), c.undoIndex);
    EXPECT_EQ(document.filePath(), c.path);
    // What the surface shows is the drawn texts' picture.
    if (c.drawn && c.drawnPoints) {
        EXPECT_EQ(surface.area.canvas.calls, drawingOf(*c.drawn, document.options()));
        EXPECT_EQ(pointsOf(*c.drawn), c.drawnPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(CurveDocument, DocumentRule, testing::ValuesIn(rules), testing_support::CaseName());

} // namespace
