// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_option_table.h"

#include "plot/kept_numbers.h"
#include "plot/knot_vector.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Unit1 {

namespace {

// Writes the two words that setSwitch accepts, so a switch's value survives being written and read
// back. Changing a word here means changing it there and in the switch rows' default.
std::string yesNo(bool on)
{
    return on ? "yes" : "no";
}

// Accepts exactly "yes" or "no", case included. The text is checked before into is touched, which
// is how the switch rows keep setValue's promise to leave the options alone on failure.
bool setSwitch(bool &into, std::string_view text)
{
    if (text != "yes" && text != "no")
        return false;
    into = text == "yes";
    return true;
}

std::optional<double> finiteNumberOf(std::string_view text)
{
    return keptNumberOf(text);
}

// Each value must stay a single digit, since the degree row's setValue takes the number from the
// first character alone.
constexpr std::array degrees{
    CurveOptionChoice{"1", "&1"}, CurveOptionChoice{"2", "&2"}, CurveOptionChoice{"3", "&3"},
    CurveOptionChoice{"4", "&4"}, CurveOptionChoice{"5", "&5"},
};
// Stops the build when minDegree or maxDegree changes without a matching choice above. It compares
// the number of choices, not their values.
static_assert(degrees.size() == maxDegree - minDegree + 1);

// In the order of CurveEnds.
constexpr std::array ends{
    CurveOptionChoice{"open", "&Open"},
    CurveOptionChoice{"clamped", "&Clamped"},
    CurveOptionChoice{"closed", "C&losed"},
};

// Rows are filled in by position, in the order of CurveOption's members, so a member added in the
// middle of that struct needs a value at the same place in each row. The lambdas capture nothing,
// which lets them convert to the plain function pointers valueOf and setValue. The choices are
// spans over the arrays above, which live as long as the table.
const std::array table{
    CurveOption{
        "control-points",
        true,
        "no",
        {},
        "Show C&ontrol Points",
        {},
        {},
        "marks the control points and joins them, as Show Control Points does",
        "Mark the control points and join them, as Show Control Points does.",
        {},
        "whether control points show",
        [](const CurveOptions &o) { return yesNo(o.controlPointsShown); },
        [](CurveOptions &o, std::string_view text) { return setSwitch(o.controlPointsShown, text); },
        false,
    },
    CurveOption{
        "segment-joins",
        true,
        "no",
        {},
        "Show Segment &Joins",
        {},
        {},
        "marks where each piece of the curve meets the next, as Show Segment Joins\ndoes",
        "Mark where each piece of the curve meets the next (the curve's points at\n"
        "its knots), as Show Segment Joins does.",
        {},
        "whether segment joins show",
        [](const CurveOptions &o) { return yesNo(o.segmentJoinsShown); },
        [](CurveOptions &o, std::string_view text) { return setSwitch(o.segmentJoinsShown, text); },
        false,
    },
    CurveOption{
        "degree",
        false,
        "3",
        degrees,
        "De&gree",
        "degreeMenu",
        "K",
        "the curve's degree, 1 to 5 (3)",
        "The curve's degree, from 1 to 5; 3 by default.",
        " is not one of 1, 2, 3, 4 and 5",
        "the degree",
        [](const CurveOptions &o) { return std::to_string(o.kind.degree); },
        [](CurveOptions &o, std::string_view text) {
            // The whole text must equal a choice, so "33" and an empty text fail before text[0] is
            // read. For "4" the subtraction '4' - '0' gives degree 4.
            for (const CurveOptionChoice &choice : degrees) {
                if (choice.value == text) {
                    o.kind.degree = text[0] - '0';
                    return true;
                }
            }
            return false;
        },
        false,
    },
    CurveOption{
        "ends",
        false,
        "open",
        ends,
        "&Ends",
        "endsMenu",
        "ENDS",
        "open (uniform knots), clamped (from the first point to the last, tangent\n"
        "to the polygon there) or closed (the points wrap around) (open)",
        ".B open\n"
        "(uniform knots: n points of degree k give n\\-k pieces; the default),\n"
        ".B clamped\n"
        "(the end knots repeated k+1 times: the curve starts at the first point and\n"
        "ends at the last, tangent to the polygon there) or\n"
        ".B closed\n"
        "(periodic: the points wrap around, n pieces).\n"
        "Fewer than k+1 points draw no curve.\n"
        "Without\n"
        ".B \\-\\-degree\n"
        "and\n"
        ".BR \\-\\-ends ,\n"
        "a curve from\n"
        ".B \\-\\-input\n"
        "keeps its own kind.",
        " are not open, clamped or closed",
        "the ends",
        [](const CurveOptions &o) { return std::string(ends[std::size_t(o.kind.ends)].value); },
        [](CurveOptions &o, std::string_view text) {
            // A choice's index is its enum value: "clamped" is found at index 1 and becomes
            // CurveEnds(1). valueOf indexes the same array the other way, so reordering either the
            // array or the enum alone would swap the meaning of kept curves.
            for (std::size_t e = 0; e < ends.size(); ++e) {
                if (ends[e].value == text) {
                    o.kind.ends = CurveEnds(e);
                    return true;
                }
            }
            return false;
        },
        false,
    },
    CurveOption{
        "knots",
        false,
        "",
        {},
        {},
        {},
        "T0,T1,...",
        "the knots, n + k + 1 numbers that never decrease (n + 2k + 1 for closed\n"
        "ends), none repeated more than the degree inside the curve's range (the\n"
        "ends' own)",
        "The curve's knots t0 to t(n+k) (to t(n+2k) with closed ends), numbers apart\n"
        "by commas that never decrease; a knot may be repeated up to k times inside\n"
        "the curve's range [t_k, t_n], k+1 times at its ends. Each span of the range\n"
        "that is not empty is one piece, drawn as 100 straight pieces. Without it the\n"
        "knots are the ends' own.",
        " is not a list of numbers apart by commas",
        "the knots",
        [](const CurveOptions &o) { return textOfKnots(o.kind.knots); },
        [](CurveOptions &o, std::string_view text) {
            // Parsed into a local first, so that a bad list leaves the old knots in place. An
            // empty text succeeds with an empty list, which means the ends' own knots. Order,
            // repeats and the number of knots are not checked here.
            auto knots = knotsOfText(text);
            if (!knots)
                return false;
            o.kind.knots = std::move(*knots);
            return true;
        },
        true,
    },
    CurveOption{
        "construction",
        false,
        "",
        {},
        {},
        {},
        "T",
        "draws de Boor's construction at T on the knots, as Show Construction does",
        "Draw de Boor's construction of the curve's point at the parameter T on its\n"
        "knots, as Show Construction does: the control points T uses, each level's\n"
        "points joined in a colour of its own, and the point on the curve. T must\n"
        "lie in the curve's range [t_k, t_n].",
        " is not a number",
        "the construction",
        [](const CurveOptions &o) { return o.constructionAt ? knotText(*o.constructionAt) : std::string(); },
        [](CurveOptions &o, std::string_view text) {
            // An empty text is this row's default and clears the parameter, matching the empty
            // string valueOf writes when there is none. It has to be handled before the text is
            // read as a number.
            if (text.empty()) {
                o.constructionAt.reset();
                return true;
            }
            const auto at = finiteNumberOf(text);
            if (!at)
                return false;
            // The parameter is stored without regard to the curve's range, which depends on points
            // this function does not have.
            o.constructionAt = *at;
            return true;
        },
        true,
    },
};

} // namespace

// Cuts the text at each comma and reads the pieces from left to right: "0,0,1.5" gives 0, 0 and
// 1.5. One unreadable piece rejects the whole list. Callers must tell nullopt, a bad text, from an
// empty vector, which is the valid result for an empty text.
std::optional<std::vector<double>> knotsOfText(std::string_view text)
{
    std::vector<double> knots;
    if (text.empty())
        return knots;
    for (;;) {
        // With no comma left this is npos, and substr(0, npos) takes all the rest, so the last
        // number needs no case of its own.
        const std::size_t comma = text.find(',');
        const auto knot = finiteNumberOf(text.substr(0, comma));
        if (!knot)
            return std::nullopt;
        knots.push_back(*knot);
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing
        // and read the same number forever.
        if (comma == std::string_view::npos)
            return knots;
        text.remove_prefix(comma + 1);
    }
}

// The counterpart of knotsOfText; an empty list gives an empty text.
std::string textOfKnots(const std::vector<double> &knots)
{
    std::string text;
    // Appended piece by piece: GCC 12 at -O2 takes a sum of strings here for
    // an overlapping copy.
    for (const double knot : knots) {
        // Text already written means this is not the first knot, so commas stand only between
        // numbers.
        if (!text.empty())
            text += ',';
        text += knotText(knot);
    }
    return text;
}

// The span views the one constant table, so it stays valid while the program runs and callers need
// not copy the rows.
std::span<const CurveOption> curveOptionTable()
{
    return table;
}

// Compares whole keys, row by row, so the key is given without the command line's leading dashes.
// The pointer leads into the table and is not the caller's to free. Check it for null before use
// when the key comes from outside.
const CurveOption *curveOptionNamed(std::string_view key)
{
    for (const CurveOption &option : table)
        if (option.key == key)
            return &option;
    return nullptr;
}

} // namespace Unit1
