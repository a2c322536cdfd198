// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// One step of the curve's history, as Qt's undo framework means it: redo()
// sets the document to the state after the step, undo() to the state
// before; the stack's push runs the first redo(), which finds the document
// there already when the step was shown while it was made (a drag).
#pragma once

#include "document/curve_state.h"

#include <QUndoCommand>

class CurveDocument;

class CurveEditCommand : public QUndoCommand {
public:
    CurveEditCommand(const QString &text, CurveDocument &document, CurveState before, CurveState after);

    void undo() override;
    void redo() override;

private:
    CurveDocument &document_;
    CurveState before_, after_;
};
