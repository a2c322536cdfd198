// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "editing/curve_history.h"

#include <utility>

namespace editing {

void CurveHistory::push(CurveStep step)
{
    // From here index_ equals the size, so the new step lands at index_.
    steps_.erase(steps_.begin() + std::ptrdiff_t(index_), steps_.end());
    // The clean state was among the steps dropped.
    if (clean_ && *clean_ > index_)
        clean_.reset();
    steps_.push_back(std::move(step));
    ++index_;
    if (steps_.size() > limit_) {
        // With a limit of 3, a fourth step drops one: index_ goes from 4 to 3, a clean index of 2
        // becomes 1, and one of 0 is lost.
        const std::size_t dropped = steps_.size() - limit_;
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(dropped));
        index_ -= dropped;
        if (clean_ && *clean_ < dropped)
            clean_.reset();
        else if (clean_)
            *clean_ -= dropped;
    }
}

std::optional<CurveState> CurveHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    // From an index of 2 this gives steps_[1].before; a redo from 1 gives the same step's after.
    --index_;
    return steps_[index_].before;
}

std::optional<CurveState> CurveHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++index_;
    return steps_[index_ - 1].after;
}

void CurveHistory::clear()
{
    steps_.clear();
    index_ = 0;
    clean_ = 0;
}

} // namespace editing
