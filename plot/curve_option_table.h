// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve's options in one table: for each, its key (the kept text's line
// "key value" and the command line's --key), its default, its menu item,
// its help line and its manual's paragraph, and how its value is read and
// written. The kept text's reader and writer, the context menu, the command
// line, --help and the man page all read this table, so that a new option
// is a row here, its effect on the drawing, and its test.
#pragma once

#include "plot/curve_options.h"

#include <optional>
#include <vector>

#include <span>
#include <string>
#include <string_view>

namespace Unit1 {

// One value of an option with a choice of values, as the menu offers it.
struct CurveOptionChoice {
    std::string_view value; // as the kept text and the command line write it
    std::string_view menuText; // the menu item's text, with its mnemonic
};

struct CurveOption {
    std::string_view key; // "degree"
    // A switch is on or off: "yes" or "no" in the kept text, a check item in
    // the menu, and on the command line --key alone, which turns it on.
    // Any other option has a value, one of its choices.
    bool isSwitch = false;
    std::string_view defaultValue; // as the kept text writes it
    std::span<const CurveOptionChoice> choices; // none for a switch
    std::string_view menuText; // the check item's text, or its submenu's
    std::string_view menuName; // a submenu's object name; empty for a switch
    std::string_view valueName; // the command line's placeholder ("K"); empty for a switch
    // --help's text after the option, its lines joined by "\n".
    std::string_view help;
    // The man page's paragraph, in roff.
    std::string_view manual;
    // What a value that is none of its own is, after "degree '7'".
    std::string_view notAValue;
    // What the kept text's line holds, for a damaged one: "the degree".
    std::string_view whatItHolds;
    // The value in options, as the kept text writes it.
    std::string (*valueOf)(const CurveOptions &options) = nullptr;
    // Sets the value in options; false, with options as they were, when
    // text is none of its values.
    bool (*setValue)(CurveOptions &options, std::string_view text) = nullptr;
    // An option whose value is free (numbers, not choices): no menu of its
    // own, and kept in the text only when it is not its default, so that a
    // curve without it is kept as it was before there was the option.
    bool keptOnlyWhenSet = false;
};

// A list of knots as the kept text and the command line write it: numbers
// apart by commas, each finite, with no space; none for an empty text.
std::optional<std::vector<double>> knotsOfText(std::string_view text);
std::string textOfKnots(const std::vector<double> &knots);

// In the order the kept text writes them and --help lists them.
std::span<const CurveOption> curveOptionTable();
// The option of that key; null if none.
const CurveOption *curveOptionNamed(std::string_view key);

} // namespace Unit1
