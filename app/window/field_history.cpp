// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/field_history.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The characters removed and inserted to make one text of the other: all but
// what they share at either end (each edit changes one place).
qsizetype charactersChanged(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return (before.size() - head - tail) + (after.size() - head - tail);
}

} // namespace

FieldHistory::FieldHistory(QLineEdit &field) : QObject(&field), field_(field), text_(field.text())
{
    // Every change, the user's or not: a change that left no record only
    // brings the next start sooner.
    connect(&field, &QLineEdit::textChanged, this, &FieldHistory::textChanged);
}

void FieldHistory::textChanged(const QString &text)
{
    changed_ += charactersChanged(text_, text);
    text_ = text;
}

void FieldHistory::plotted()
{
    if (changed_ <= bound)
        return;
    changed_ = 0;
    const int selectionStart = field_.selectionStart(), selectionLength = field_.selectionLength();
    const int cursor = field_.cursorPosition();
    const bool modified = field_.isModified();
    // Setting the text is the one way Qt offers to empty the history; the
    // same text changes nothing else, and no signal says it changed.
    field_.setText(field_.text());
    if (selectionStart >= 0 && selectionLength > 0) {
        // From the end away from the cursor, so that the cursor stays put.
        if (cursor == selectionStart)
            field_.setSelection(selectionStart + selectionLength, -selectionLength);
        else
            field_.setSelection(selectionStart, selectionLength);
    } else {
        field_.setCursorPosition(cursor);
    }
    field_.setModified(modified);
}
