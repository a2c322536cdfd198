// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "quoting/dialog_quote.h"

namespace quoting {

namespace {

// An extra opening for every closing the piece does not match, and a
// closing for every opening it leaves.
void appendIsolated(std::u16string &out, std::u16string_view piece)
{
    // Counts only isolates opened before the current unit, so a closing that precedes its opening
    // stays unmatched: U+2069 then U+2068 gives one of each.
    std::size_t open = 0;
    std::size_t unmatchedClosings = 0;
    for (const char16_t unit : piece) {
        if (opensIsolate(unit)) {
            ++open;
        } else if (closesIsolate(unit)) {
            if (open > 0)
                --open;
            else
                ++unmatchedClosings;
        }
    }
    // The piece's unmatched closings use up the extra openings, so the first opening still holds
    // after them.
    out.append(1 + unmatchedClosings, firstStrongIsolate);
    out += piece;
    out.append(1 + unmatchedClosings + open, popDirectionalIsolate);
}

} // namespace

std::u16string withBoundedCharacters(std::u16string_view quote, std::span<const std::size_t> characterEnds, bool &cut)
{
    std::u16string bounded;
    // Enough for any result: a cut drops at least one unit and adds one ellipsis, so 33 units stay
    // 33.
    bounded.reserve(quote.size());
    cut = false;
    std::size_t start = 0;
    for (std::size_t end : characterEnds) {
        // An end out of range or not past start is skipped, which keeps end - start from wrapping
        // below zero.
        if (end > quote.size() || end <= start)
            continue;
        if (end - start <= maxCharacterLength) {
            bounded += quote.substr(start, end - start);
        } else {
            // If unit 32 is the first half of a surrogate pair, only 31 are kept, since its other
            // half would be cut off.
            std::size_t keep = maxCharacterLength;
            if (isHighSurrogate(quote[start + keep - 1]))
                --keep;
            bounded += quote.substr(start, keep);
            bounded += ellipsis;
            cut = true;
        }
        start = end;
    }
    // Ends that stop short of the quote's end leave the rest as it is.
    bounded += quote.substr(start);
    return bounded;
}

std::u16string shortenedQuote(std::u16string_view quote, std::size_t keep)
{
    if (quote.size() <= keep)
        return std::u16string(quote);
    // An odd unit goes to the head: 10 units with keep 5 leave the first 3 and the last 2, six
    // with the ellipsis.
    std::size_t headLength = keep - keep / 2;
    std::size_t tailStart = quote.size() - keep / 2;
    if (headLength > 0 && isHighSurrogate(quote[headLength - 1]))
        --headLength;
    if (tailStart < quote.size() && isLowSurrogate(quote[tailStart]))
        ++tailStart;
    std::u16string shortQuote(quote.substr(0, headLength));
    shortQuote += ellipsis;
    shortQuote += quote.substr(tailStart);
    return shortQuote;
}

std::u16string isolatedQuote(std::u16string_view quote)
{
    std::u16string out;
    out.reserve(quote.size() + 8);
    std::size_t pieceStart = 0;
    for (std::size_t index = 0; index < quote.size(); ++index) {
        if (endsParagraph(quote[index])) {
            appendIsolated(out, quote.substr(pieceStart, index - pieceStart));
            out += quote[index];
            // As the next paragraph's first strong character, the mark sets its direction; the
            // isolate's contents have no say in that.
            out += leftToRightMark;
            pieceStart = index + 1;
        }
    }
    appendIsolated(out, quote.substr(pieceStart));
    return out;
}

std::u16string dialogText(std::u16string_view message)
{
    // An empty message gets a full stop too, and is tested first because back() needs a character.
    std::u16string text(message);
    if (text.empty() || text.back() != u'.')
        text += u'.';
    // Joined, never formatted: the message quotes the user's input.
    text += u"\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    return text;
}

} // namespace quoting
