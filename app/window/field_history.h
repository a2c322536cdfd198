// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A bound on an input field's undo history. Qt's line edit keeps every edit
// for Undo, a record for each character typed or deleted, with no limit and
// no way to shorten it but to start it anew: a field edited before every
// plot grew by some hundred bytes a plot for as long as the program ran.
// This counts the characters each change of the text changes and, at a
// plot, once they pass the bound, starts the field's history anew; the text,
// the cursor, the selection and the modified flag stay as they were. Undo
// then reaches back at least to the plot before, and the history keeps at
// most some tens of kilobytes.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

class FieldHistory : public QObject {
public:
    // Characters changed since the history began, past which a plot starts
    // it anew (about a record each).
    static constexpr qsizetype bound = 1000;

    // Watches the field; owned by it.
    explicit FieldHistory(QLineEdit &field);

    // A plot read the field: the history starts anew if it is past the bound.
    void plotted();
    // The characters changed since the history began, as counted.
    qsizetype changed() const { return changed_; }

private:
    void textChanged(const QString &text);

    QLineEdit &field_;
    QString text_;
    qsizetype changed_ = 0;
};
