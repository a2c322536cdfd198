// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The names of the curve's steps, as the Undo and Redo actions show them
// after their word ("Undo Move Point 2"), the same in the window and the page.
#pragma once

#include <cstddef>
#include <string>

namespace editing {

enum class StepKind { typing, movePoint, insertPoint, deletePoint, moveKnot };

// number: the point as a person counts them (from 1), or the knot's index
// (t0 ..); none for typing.
std::string stepName(StepKind kind, std::size_t number = 0);

inline std::string typingStep()
{
    return stepName(StepKind::typing);
}

} // namespace editing
