// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page's entry points for the error dialog's text, by the window's
// rules (quoting/): the page writes the message around the quote, the quote
// and where each of its characters ends (the browser knows its grapheme
// clusters), all in UTF-16 as JavaScript holds text, and reads back the
// dialog's text and, when the quote had to be shortened, the whole.
#include "quoting/dialog_quote.h"

#include <cstdint>
#include <string>
#include <vector>

#define SPLINE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

enum QuoteIn { beforeIn, quoteIn, afterIn, quoteInSlots };
enum QuoteOut { shownOut, wholeOut, quoteOutSlots };

std::u16string in[quoteInSlots];
std::u16string out[quoteOutSlots];
std::vector<std::uint32_t> characterEnds;

// Each control character as its picture: the window's label draws a box
// for one, a browser a space or nothing for some (a tab).
std::u16string withControlPictures(std::u16string text)
{
    for (char16_t &unit : text) {
        if (unit < 0x20)
            unit = char16_t(0x2400 + unit);
        else if (unit == 0x7F)
            unit = u'\u2421';
    }
    return text;
}

// The page cannot ask the browser which characters could reorder the
// sentence, so it isolates every quote that might hold one.
std::u16string shownText(const std::u16string &quote)
{
    const bool isolating = quoting::mightReorder(in[quoteIn]);
    std::u16string text = isolating ? std::u16string(1, quoting::leftToRightMark) : std::u16string();
    text += in[beforeIn];
    text += withControlPictures(isolating ? quoting::isolatedQuote(quote) : quote);
    text += in[afterIn];
    return quoting::dialogText(text);
}

} // namespace

SPLINE_EXPORT(spline_quote_in) char16_t *splineQuoteIn(int slot, int units)
{
    if (slot < 0 || slot >= quoteInSlots || units < 0)
        return nullptr;
    in[slot].assign(std::size_t(units), u'\0');
    return in[slot].data();
}

SPLINE_EXPORT(spline_quote_ends) std::uint32_t *splineQuoteEnds(int count)
{
    if (count < 0)
        return nullptr;
    characterEnds.assign(std::size_t(count), 0);
    return characterEnds.data();
}

// The dialog's text with the quote cut to `keep` units at most; the whole
// text as well when that cut it. Gives the length of the quote with its
// long characters cut, twice, plus 1 when it was shortened.
SPLINE_EXPORT(spline_quote_show) int splineQuoteShow(int keep)
{
    const std::vector<std::size_t> ends(characterEnds.begin(), characterEnds.end());
    bool cut = false;
    const std::u16string bounded = quoting::withBoundedCharacters(in[quoteIn], ends, cut);
    const bool shortened = keep >= 0 && bounded.size() > std::size_t(keep);
    out[shownOut] = shownText(shortened ? quoting::shortenedQuote(bounded, std::size_t(keep)) : bounded);
    out[wholeOut] = shortened ? shownText(bounded) : std::u16string();
    return int(bounded.size() * 2) + (shortened ? 1 : 0);
}

SPLINE_EXPORT(spline_quote_out) const char16_t *splineQuoteOut(int slot)
{
    return slot >= 0 && slot < quoteOutSlots ? out[slot].data() : nullptr;
}

SPLINE_EXPORT(spline_quote_out_size) int splineQuoteOutSize(int slot)
{
    return slot >= 0 && slot < quoteOutSlots ? int(out[slot].size()) : 0;
}

SPLINE_EXPORT(spline_longest_quote) int splineLongestQuote()
{
    return int(quoting::longestQuoteShown);
}
