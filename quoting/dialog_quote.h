// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// How the error dialog shows the user's quote, in UTF-16 as both the window
// (QString) and the page (JavaScript) hold text: each overlong character cut,
// a quote too long for a screen cut to its head and tail, and each paragraph
// of it isolated so that it cannot reorder the sentence around it. What
// needs Unicode's tables (where a character ends, which characters could
// reorder text) is the caller's to find; everything here is plain code units.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quoting {

inline constexpr char16_t ellipsis = u'\u2026';
inline constexpr char16_t leftToRightMark = u'\u200E';
inline constexpr char16_t firstStrongIsolate = u'\u2068';
inline constexpr char16_t popDirectionalIsolate = u'\u2069';

// Text shaping costs grow with a character's length, and a letter under
// thousands of marks shows nothing more than one under a few.
inline constexpr std::size_t maxCharacterLength = 32;
// More than fits a large screen's dialog in a small font.
inline constexpr std::size_t longestQuoteShown = 256;

constexpr bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The bidirectional class B: each of these ends a paragraph, and with it
// every isolate and embedding.
constexpr bool endsParagraph(char16_t unit)
{
    return unit == 0x0A || unit == 0x0D || (unit >= 0x1C && unit <= 0x1E) || unit == 0x85 || unit == 0x2029;
}

// LRI, RLI, FSI; and PDI.
constexpr bool opensIsolate(char16_t unit)
{
    return unit >= 0x2066 && unit <= 0x2068;
}

constexpr bool closesIsolate(char16_t unit)
{
    return unit == 0x2069;
}

// Whether the quote could hold a character that reorders text (a letter
// written right to left, an Arabic digit, a mark that embeds or isolates):
// below U+0590, where Hebrew starts, Unicode has none. A caller without the
// bidirectional classes isolates every quote that might, which changes
// nothing that shows for one that does not.
constexpr bool mightReorder(std::u16string_view quote)
{
    for (const char16_t unit : quote) {
        if (unit >= 0x0590)
            return true;
    }
    return false;
}

// The quote with every character longer than maxCharacterLength units cut
// there and marked by an ellipsis, never inside a surrogate pair.
// characterEnds: where each character (grapheme cluster) ends, ascending,
// the last at quote.size(). Sets cut when it cut any.
std::u16string withBoundedCharacters(std::u16string_view quote, std::span<const std::size_t> characterEnds,
                                     bool &cut);

// The quote cut down to about `keep` units: its head and its tail around an
// ellipsis, never splitting a surrogate pair; as it is if it is no longer.
std::u16string shortenedQuote(std::u16string_view quote, std::size_t keep);

// Each paragraph of the quote as an isolate that nothing inside can close or
// leave open, and each paragraph after the first begun left to right: the
// sentence is English whatever the quote holds.
std::u16string isolatedQuote(std::u16string_view quote);

// The dialog's whole text for the message as shown: a full stop unless it
// ends in one, then what OK and Cancel do.
std::u16string dialogText(std::u16string_view message);

} // namespace quoting
