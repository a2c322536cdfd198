// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve's steps, each with its name and the states before and after
// it, and where the curve stands among them: an undo goes back one step, a
// redo forward one, a new step drops the steps ahead. The clean index is
// where the curve was opened or saved; it is lost with the step it stood
// on. At most a limit of steps are kept, the oldest dropped first, so that
// a long session of key moves cannot grow without end.
#pragma once

#include "editing/curve_state.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>
#include <optional>
#include <string>

namespace editing {

struct CurveStep {
    std::string name; // UTF-8, as the Undo and Redo actions show it
    CurveState before, after;
};

class CurveHistory {
public:
    // Enough to go back a long way.
    static constexpr std::size_t defaultLimit = 1000;

    explicit CurveHistory(std::size_t limit = defaultLimit)
        : limit_(std::clamp<std::size_t>(limit, 1, std::numeric_limits<int>::max()))
    {
    }

    // A step taken: the steps ahead go, and the oldest beyond the limit.
    void push(CurveStep step);
    // The state an undo sets, the index gone back one; none at the start.
    std::optional<CurveState> undo();
    // The state a redo sets, the index gone forward one; none at the end.
    std::optional<CurveState> redo();
    // No steps, the start clean.
    void clear();
    void setClean() { clean_ = index_; }

    bool isClean() const { return clean_ == index_; }
    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    // The name of the step an undo or a redo would take; empty for none.
    std::string undoText() const { return canUndo() ? steps_[index_ - 1].name : std::string(); }
    std::string redoText() const { return canRedo() ? steps_[index_].name : std::string(); }

    // Counts as int, as a view's widgets take them: they never exceed the
    // limit.
    int count() const { return int(steps_.size()); }
    // How many steps lie behind the state now.
    int index() const { return int(index_); }
    // None when the state opened or saved can no longer be reached.
    std::optional<int> cleanIndex() const { return clean_ ? std::optional<int>(int(*clean_)) : std::nullopt; }
    std::size_t limit() const { return limit_; }
    const std::vector<CurveStep> &steps() const { return steps_; }

private:
    std::vector<CurveStep> steps_;
    std::size_t index_ = 0;
    std::optional<std::size_t> clean_ = 0;
    std::size_t limit_;
};

} // namespace editing
