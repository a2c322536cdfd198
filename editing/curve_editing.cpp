// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "editing/curve_editing.h"

#include "editing/step_names.h"

#include <utility>

namespace editing {

void CurveEditing::plot()
{
    // No step is pushed and stateAsLeft_ stays as it was, so a later keepTyping() puts the plot in
    // the same step as the typing.
    state_.drawn = state_.fields;
    view_.draw(*state_.drawn, state_.knots);
}

void CurveEditing::setState(const CurveState &given)
{
    // given may be the state itself, or a step's.
    const CurveState state = given;
    if (state.fields != state_.fields) {
        state_.fields = state.fields;
        view_.showFields(state_.fields);
    }
    if (state.drawn != state_.drawn || state.knots != state_.knots) {
        // Both are stored before the draw, as the view is told the state has them already. A state
        // with nothing drawn never calls the view.
        state_.knots = state.knots;
        state_.drawn = state.drawn;
        if (state_.drawn)
            view_.draw(*state_.drawn, state_.knots);
    }
}

void CurveEditing::edit(const std::string &name, const Unit1::PointListTexts &after, const std::vector<double> &knots)
{
    // Text typed since the last step is part of before, so undoing the edit returns to it.
    const CurveState before = state_;
    setState({after, after, knots});
    record(name, before);
}

void CurveEditing::record(const std::string &name, const CurveState &before)
{
    // A drag that ends where it began adds no step, and so keeps the steps ahead for a redo.
    if (state_ != before)
        history_.push({name, before, state_});
    stateAsLeft_ = state_;
}

void CurveEditing::keepTyping()
{
    if (state_ != stateAsLeft_)
        history_.push({typingStep(), stateAsLeft_, state_});
}

bool CurveEditing::undo()
{
    keepTyping();
    const std::optional<CurveState> before = history_.undo();
    if (before)
        setState(*before);
    // Without this, the next keepTyping() would record the undo itself as typing.
    stateAsLeft_ = state_;
    return before.has_value();
}

bool CurveEditing::redo()
{
    // Typing kept here drops the steps ahead, so the redo then finds none and returns false.
    keepTyping();
    const std::optional<CurveState> after = history_.redo();
    if (after)
        setState(*after);
    stateAsLeft_ = state_;
    return after.has_value();
}

void CurveEditing::open(const CurveState &state)
{
    const bool otherFields = state.fields != state_.fields;
    state_ = state;
    if (otherFields)
        view_.showFields(state_.fields);
    if (state_.drawn)
        view_.draw(*state_.drawn, state_.knots);
    history_.clear();
    stateAsLeft_ = state_;
}

} // namespace editing
