// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The error's message as the dialog shows it: the user's own text inside it
// marked, so that it can be set apart from the program's sentence (as a
// bidirectional isolate) or shortened when the whole would not fit a screen.
#pragma once

#include <QString>

#include <string>

namespace Unit1 {
class Exception;
}

struct ErrorMessage {
    QString text;
    // The UTF-16 range of text that quotes the user's input; empty if none.
    qsizetype quoteStart = 0;
    qsizetype quoteLength = 0;
};

// Every byte of the message, NUL included, with the quote carried over.
ErrorMessage errorMessageOf(const Unit1::Exception &error);

// The text, the quote wrapped in bidirectional isolates when it holds
// characters that could reorder the sentence around it. Other messages come
// back exactly as they are.
QString displayText(const ErrorMessage &message);

// The message with its quote cut down to about `keep` characters: the head
// and the tail around an ellipsis, never splitting a surrogate pair.
ErrorMessage withShortenedQuote(const ErrorMessage &message, qsizetype keep);
