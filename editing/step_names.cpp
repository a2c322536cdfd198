// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "editing/step_names.h"

namespace editing {

std::string stepName(StepKind kind, std::size_t number)
{
    const char *words = "Typing";
    switch (kind) {
    case StepKind::typing:
        return words;
    case StepKind::movePoint:
        words = "Move Point ";
        break;
    case StepKind::insertPoint:
        words = "Insert Point ";
        break;
    case StepKind::deletePoint:
        words = "Delete Point ";
        break;
    case StepKind::moveKnot:
        words = "Move Knot t";
        break;
    }
    // Appended, not summed: GCC 12 at -O2 takes the sum for an overlapping copy.
    std::string name = words;
    name += std::to_string(number);
    return name;
}

} // namespace editing
