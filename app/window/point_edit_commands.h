// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// One edit of the picture as an undo step: both fields' texts and the
// picture before it and after it.
#pragma once

#include "plot/point_list_edit.h"

#include <QUndoCommand>

#include <functional>
#include <utility>

// What an edit leaves: the fields' texts, and the texts the picture is
// plotted from. The two differ only where the fields held text that was not
// plotted (or did not read), which the edit replaced and undo brings back.
struct PointListState {
    Unit1::PointListTexts fields;
    Unit1::PointListTexts plotted;

    friend bool operator==(const PointListState &, const PointListState &) = default;
};

class PointEditCommand : public QUndoCommand {
public:
    using Show = std::function<void(const PointListState &)>;

    // The edit has been shown already: the stack's first redo leaves it.
    PointEditCommand(const QString &text, PointListState before, PointListState after, Show show)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), show_(std::move(show))
    {
    }

    void undo() override { show_(before_); }
    void redo() override
    {
        if (!std::exchange(firstRedo_, false))
            show_(after_);
    }

private:
    PointListState before_, after_;
    Show show_;
    bool firstRedo_ = true;
};
