// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page's history: the window's editing and undo rules
// (editing/curve_editing.h) over the module's plot. The page hands in the
// fields' texts as they stand before each call; a call answers what it
// showed (the fields, the picture) and how the picture's plot went, and the
// page reads the state's texts back from the answer's slots.
#include "entry_points.h"

#include "editing/curve_editing.h"
#include "editing/step_names.h"

#include "plot/errors.h"
#include "plot/knot_vector.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#define SPLINE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

enum HistoryIn { countIn, coordinatesIn, historyIns };
enum HistoryOut { fieldsCountOut, fieldsCoordinatesOut, drawnCountOut, drawnCoordinatesOut, undoOut, redoOut,
                  historyOuts };
// What a call showed, with the plot's outcome above these bits.
enum Shown : int { fieldsShown = 1, pictureDrawn = 2 };

std::string in[historyIns];
std::string out[historyOuts];

void put(int slot, const std::string &text)
{
    char *at = splineIn(slot, int(text.size()));
    if (at && !text.empty())
        std::memcpy(at, text.data(), text.size());
}

// The page's fields and picture as the rules show them: the picture drawn
// with the module's plot, in the area the page last gave.
class PageView final : public editing::CurveView {
public:
    int width = 770, height = 504;
    double ratio = 1;
    int shown = 0;

    void showFields(const Unit1::PointListTexts &) override { shown |= fieldsShown; }

    // The page has no knot controls: the knots are those its history's
    // state holds (a curve opened keeps them), which the module's view
    // draws with.
    void draw(const Unit1::PointListTexts &texts, const std::vector<double> &knots) override
    {
        put(countEntry, texts.count);
        put(coordinatesEntry, texts.coordinates);
        setDrawnKnots(knots);
        shown = (shown | pictureDrawn) & 3;
        shown |= splinePlot(width, height, ratio) << 2;
    }
};

PageView view;
editing::CurveEditing curve(view);
std::optional<editing::CurveState> dragBefore;
// The texts drawn before SPLINE, which its error dialog's Cancel puts back.
std::optional<Unit1::PointListTexts> drawnBeforePlot;

Unit1::PointListTexts given()
{
    return {in[countIn], in[coordinatesIn]};
}

// The fields as the page holds them now, typed text included; the call's
// answer starts empty.
void typed()
{
    curve.type(given());
    view.shown = 0;
}

editing::StepKind stepKind(int kind)
{
    switch (kind) {
    case 1:
        return editing::StepKind::movePoint;
    case 2:
        return editing::StepKind::insertPoint;
    default:
        return editing::StepKind::deletePoint;
    }
}

std::string stepName(int kind, int number)
{
    return editing::stepName(stepKind(kind), number < 0 ? 0 : std::size_t(number));
}

} // namespace

SPLINE_EXPORT(spline_history_in) char *splineHistoryIn(int slot, int size)
{
    if (slot < 0 || slot >= historyIns || size < 0)
        return nullptr;
    in[slot].assign(std::size_t(size), '\0');
    return in[slot].data();
}

SPLINE_EXPORT(spline_history_out) const char *splineHistoryOut(int slot)
{
    return slot >= 0 && slot < historyOuts ? out[slot].data() : nullptr;
}

SPLINE_EXPORT(spline_history_out_size) int splineHistoryOutSize(int slot)
{
    return slot >= 0 && slot < historyOuts ? int(out[slot].size()) : 0;
}

// The area the picture is drawn in, and the screen's ratio.
SPLINE_EXPORT(spline_history_area) void splineHistoryArea(int width, int height, double devicePixelRatio)
{
    view.width = width;
    view.height = height;
    view.ratio = devicePixelRatio;
}

// Where the history stands: bit 0 something drawn, 1 an undo to take, 2 a
// redo, 3 clean; the count of steps from bit 4 and the index from bit 16
// (the limit keeps both below 2^11).
SPLINE_EXPORT(spline_history_state) int splineHistoryState()
{
    const editing::CurveHistory &history = curve.history();
    return int(curve.state().drawn.has_value()) | int(history.canUndo()) << 1 | int(history.canRedo()) << 2 |
           int(history.isClean()) << 3 | history.count() << 4 | history.index() << 16;
}

// The state's texts and the steps' names Undo and Redo would take, in the
// answer's slots.
SPLINE_EXPORT(spline_history_texts) void splineHistoryTexts()
{
    const editing::CurveState &state = curve.state();
    out[fieldsCountOut] = state.fields.count;
    out[fieldsCoordinatesOut] = state.fields.coordinates;
    out[drawnCountOut] = state.drawn ? state.drawn->count : std::string();
    out[drawnCoordinatesOut] = state.drawn ? state.drawn->coordinates : std::string();
    out[undoOut] = curve.history().undoText();
    out[redoOut] = curve.history().redoText();
}

// Step i's name in the undo slot, for the tests' reading of the history.
SPLINE_EXPORT(spline_history_step) int splineHistoryStep(int i)
{
    const auto &steps = curve.history().steps();
    if (i < 0 || std::size_t(i) >= steps.size())
        return 0;
    out[undoOut] = steps[std::size_t(i)].name;
    return 1;
}

// Text typed: no step.
SPLINE_EXPORT(spline_history_type) int splineHistoryType()
{
    typed();
    return 0;
}

// SPLINE on the fields.
SPLINE_EXPORT(spline_history_plot) int splineHistoryPlot()
{
    typed();
    drawnBeforePlot = curve.state().drawn;
    curve.plot();
    return view.shown;
}

// SPLINE's error dialog cancelled: the picture drawn before it, the fields
// as they are.
SPLINE_EXPORT(spline_history_put_back) int splineHistoryPutBack()
{
    typed();
    editing::CurveState state = curve.state();
    state.drawn = drawnBeforePlot;
    curve.setState(state);
    return view.shown;
}

namespace {

// Knots set by a person gain one where a point is inserted and lose the
// one of a point deleted, as in the window; a move keeps them.
std::vector<double> knotsAfter(editing::StepKind step, int number)
{
    Unit1::CurveKind kind = viewKind();
    kind.knots = curve.state().knots;
    try {
        if (step == editing::StepKind::insertPoint)
            return Unit1::knotsWithPointInserted(kind, drawnPointCount(), number - 1);
        if (step == editing::StepKind::deletePoint)
            return Unit1::knotsWithPointRemoved(kind, drawnPointCount(), number - 1);
    } catch (const Unit1::Exception &) {
        // Knots that cannot follow are the ends' own.
        return {};
    }
    return kind.knots;
}

} // namespace

// An edit's texts, as one step of this kind at point number (from 1): 1 a
// move, 2 an insertion, 3 a deletion. The edit's texts are in the slots,
// the fields as they stood already given by spline_history_type.
SPLINE_EXPORT(spline_history_edit) int splineHistoryEdit(int kind, int number)
{
    view.shown = 0;
    curve.edit(stepName(kind, number), given(), knotsAfter(stepKind(kind), number));
    return view.shown;
}

SPLINE_EXPORT(spline_history_begin_drag) int splineHistoryBeginDrag()
{
    typed();
    dragBefore = curve.state();
    return 0;
}

// A drag's frame: the texts in both the fields and the picture, no step.
SPLINE_EXPORT(spline_history_drag_to) int splineHistoryDragTo()
{
    view.shown = 0;
    if (dragBefore)
        curve.setState({given(), given(), curve.state().knots});
    return view.shown;
}

// The drag ended as one step from its start, or (cancelled) put back.
SPLINE_EXPORT(spline_history_end_drag) int splineHistoryEndDrag(int kind, int number, int cancelled)
{
    view.shown = 0;
    if (!dragBefore)
        return 0;
    if (cancelled)
        curve.setState(*dragBefore);
    else
        curve.record(stepName(kind, number), *dragBefore);
    dragBefore.reset();
    return view.shown;
}

SPLINE_EXPORT(spline_history_undo) int splineHistoryUndo()
{
    typed();
    curve.undo();
    return view.shown;
}

SPLINE_EXPORT(spline_history_redo) int splineHistoryRedo()
{
    typed();
    curve.redo();
    return view.shown;
}

// A curve opened, its texts in the slots: drawn (unless `blank`, the page
// as it starts), with the knots the curve last read keeps (`kept`; a text
// file of points keeps none), and a clean history of its own.
SPLINE_EXPORT(spline_history_open) int splineHistoryOpen(int blank, int kept)
{
    view.shown = 0;
    dragBefore.reset();
    drawnBeforePlot.reset();
    const Unit1::PointListTexts texts = given();
    curve.open({texts, blank ? std::nullopt : std::optional(texts), kept ? knotsRead() : std::vector<double>{}});
    return view.shown;
}

// The curve saved: clean here.
SPLINE_EXPORT(spline_history_save) void splineHistorySave()
{
    curve.markSaved();
}
