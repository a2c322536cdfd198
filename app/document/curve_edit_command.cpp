// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "document/curve_edit_command.h"

#include "document/curve_document.h"

#include <utility>

// Both states are the step's own, but the document is only referenced and must outlive it.
CurveEditCommand::CurveEditCommand(const QString &text, CurveDocument &document, CurveState before, CurveState after)
    : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after))
{
}

void CurveEditCommand::undo()
{
    // Replaces the whole state, knots included, so no difference has to be reversed.
    document_.setState(before_);
}

void CurveEditCommand::redo()
{
    document_.setState(after_);
}
