// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The error's message as the dialog shows it: the user's own text inside it
// marked, so that it can be set apart from the program's sentence (as a
// bidirectional isolate) or shortened when the whole would not fit a screen.
#pragma once

#include "quoting/dialog_quote.h"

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
// characters that could reorder the sentence around it, and each paragraph
// then begun with a left-to-right mark, so that it reads left to right
// whatever the quote starts with. Other messages come back exactly as they
// are.
QString displayText(const ErrorMessage &message);

// The message with every character of its quote (a grapheme cluster: a
// letter with its combining marks, an emoji sequence) that runs longer than
// maxCharacterLength UTF-16 units cut there and marked by an ellipsis. Text
// shaping costs grow with a cluster's length, and a letter under thousands
// of marks shows nothing more than one under a few.
inline constexpr auto maxCharacterLength = qsizetype(quoting::maxCharacterLength);
ErrorMessage withBoundedCharacters(const ErrorMessage &message);

// The message with its quote cut down to about `keep` characters: the head
// and the tail around an ellipsis, never splitting a surrogate pair.
ErrorMessage withShortenedQuote(const ErrorMessage &message, qsizetype keep);

// The message with every character of its quote that shows nothing, or
// shows as a plain space where it is none, named by its code point
// ("<U+FEFF>"): format characters (a byte-order mark, a zero-width space,
// the marks that reorder text) and spaces other than the space itself.
// Where such a character is the fault, the quote says so.
ErrorMessage withInvisibleCharactersNamed(const ErrorMessage &message);
