// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The editing and undo rules of the curve, for the window's document and
// the web page alike: the state (the fields' texts, the texts drawn, the
// knots) and its history. A front end only shows states, through a
// CurveView: it is told when the fields get other texts and when the
// picture is to be drawn from texts and knots, and nothing else.
//
// A state is shown where it differs: the fields where their texts do, the
// picture only where the texts drawn or the knots do, so that an undo never
// plots text that was not plotted. An edit is one step from the state now
// (typed text included) to its texts in both the fields and the picture; a
// drag is shown frame by frame and recorded as one step from its start.
// Text typed (or typed and plotted) since the last step becomes a step of
// its own, "Typing", when an undo or a redo is about to leave it, so that the
// first undo takes back the typing and a redo brings it again.
#pragma once

#include "editing/curve_history.h"
#include "editing/curve_state.h"

#include "plot/point_list_edit.h"

#include <string>
#include <vector>

namespace editing {

class CurveView {
public:
    // The fields are to show these texts.
    virtual void showFields(const Unit1::PointListTexts &fields) = 0;
    // The picture is to be drawn from texts with these knots; the state
    // has them already.
    virtual void draw(const Unit1::PointListTexts &texts, const std::vector<double> &knots) = 0;

protected:
    ~CurveView() = default;
};

class CurveEditing {
public:
    explicit CurveEditing(CurveView &view, std::size_t limit = CurveHistory::defaultLimit)
        : view_(view), history_(limit)
    {
    }

    const CurveState &state() const { return state_; }
    const CurveHistory &history() const { return history_; }

    // Text a person typed: no step yet, nothing shown.
    void type(const Unit1::PointListTexts &fields) { state_.fields = fields; }
    // SPLINE: the fields drawn, whatever was drawn before; no step.
    void plot();
    // The fields and the picture as state has them, each shown only where
    // it differs. Undo steps and a drag's frames.
    void setState(const CurveState &state);
    // One step from the state now to after's texts in both the fields and
    // the picture, with these knots.
    void edit(const std::string &name, const Unit1::PointListTexts &after, const std::vector<double> &knots);
    // One step, already shown, from before to the state now (a drag's).
    void record(const std::string &name, const CurveState &before);
    // False when there was no step to take (typing kept as one counts).
    bool undo();
    bool redo();
    // A curve opened: the state shown (the picture drawn whatever it was),
    // the history begun anew, clean.
    void open(const CurveState &state);
    // The curve was saved: the clean state is here now.
    void markSaved() { history_.setClean(); }

private:
    // Text typed since the last step as a step of its own.
    void keepTyping();

    CurveView &view_;
    CurveState state_;
    // The state the last step left (or the history began with).
    CurveState stateAsLeft_;
    CurveHistory history_;
};

} // namespace editing
