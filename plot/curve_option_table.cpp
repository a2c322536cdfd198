// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_option_table.h"

#include <array>

namespace Unit1 {

namespace {

std::string yesNo(bool on)
{
    return on ? "yes" : "no";
}

bool setSwitch(bool &into, std::string_view text)
{
    if (text != "yes" && text != "no")
        return false;
    into = text == "yes";
    return true;
}

constexpr std::array degrees{
    CurveOptionChoice{"1", "&1"}, CurveOptionChoice{"2", "&2"}, CurveOptionChoice{"3", "&3"},
    CurveOptionChoice{"4", "&4"}, CurveOptionChoice{"5", "&5"},
};
static_assert(degrees.size() == maxDegree - minDegree + 1);

// In the order of CurveEnds.
constexpr std::array ends{
    CurveOptionChoice{"open", "&Open"},
    CurveOptionChoice{"clamped", "&Clamped"},
    CurveOptionChoice{"closed", "C&losed"},
};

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
            for (const CurveOptionChoice &choice : degrees) {
                if (choice.value == text) {
                    o.kind.degree = text[0] - '0';
                    return true;
                }
            }
            return false;
        },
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
            for (std::size_t e = 0; e < ends.size(); ++e) {
                if (ends[e].value == text) {
                    o.kind.ends = CurveEnds(e);
                    return true;
                }
            }
            return false;
        },
    },
};

} // namespace

std::span<const CurveOption> curveOptionTable()
{
    return table;
}

const CurveOption *curveOptionNamed(std::string_view key)
{
    for (const CurveOption &option : table)
        if (option.key == key)
            return &option;
    return nullptr;
}

} // namespace Unit1
