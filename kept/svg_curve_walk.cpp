// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "kept/svg_curve_walk.h"

#include "kept/kept_places.h"

#include "plot/curve_text.h"

#include <utility>

namespace kept {

static_assert(Unit1::largestCurveText == std::size_t{64} << 20, "the sentence names the bound");

// The reason is copied into the walk, so why() can hand out a view of it after the call. Returning
// false lets a step refuse and stop in one statement.
bool SvgCurveWalk::refuse(std::string_view why)
{
    refused = why;
    return false;
}

// Where entities (which may expand a thousandfold) and external references
// are declared.
bool SvgCurveWalk::documentType()
{
    return refuse("it declares a document type (entities or external references), which this program does not read");
}

bool SvgCurveWalk::entityReference()
{
    return refuse("it refers to an entity, which this program does not read");
}

bool SvgCurveWalk::startElement(std::string_view name, std::string_view namespaceUri)
{
    // Counted before the tests, so the root is at depth 1, its metadata at 2 and the curve at 3.
    ++depth;
    if (depth == 1) {
        if (name != "svg" || namespaceUri != svgNamespace)
            return refuse("it is XML but not an SVG picture");
        rootSeen = true;
    } else if (depth == 2 && name == "metadata" && namespaceUri == svgNamespace) {
        inMetadata = true;
    } else if (depth == 3 && inMetadata && name == curveElement && namespaceUri == curveNamespace) {
        // Unlike inCurve, curveSeen is not cleared when the element ends, so a second curve is
        // refused even in another metadata element.
        if (curveSeen)
            return refuse("it holds two curves");
        inCurve = curveSeen = true;
    } else if (inCurve) {
        // An element inside the curve is at depth 4 or deeper, so none of the branches above takes
        // it.
        return refuse("its curve is damaged (it holds markup)");
    }
    return true;
}

void SvgCurveWalk::endElement()
{
    // The depth is still that of the element being closed, so it is lowered only after both tests.
    if (inCurve && depth == 3)
        inCurve = false;
    if (depth == 2)
        inMetadata = false;
    --depth;
}

bool SvgCurveWalk::characters(std::string_view part)
{
    if (!inCurve)
        return true;
    // The text may arrive in several parts. Each is checked before it is added, so text never
    // exceeds the bound and the subtraction cannot wrap.
    if (part.size() > Unit1::largestCurveText - text.size())
        return refuse("its curve is longer than 64 MiB");
    text += part;
    return true;
}

FoundText SvgCurveWalk::finish(Ending ending, long long line, std::string_view readersWords)
{
    if (ending == Ending::cutShort)
        return {std::nullopt, "it is cut short"};
    if (ending == Ending::notWellFormed) {
        // Built in the member because the result holds only a view of it, which a local string
        // would leave dangling.
        refused = "it is not well-formed XML (line " + std::to_string(line) + ": ";
        refused += readersWords;
        refused += ')';
        return {std::nullopt, refused};
    }
    if (!rootSeen)
        return {std::nullopt, "it is not an SVG picture"};
    // A curve element still open at the end is one of a file cut short,
    // which the reader has said.
    if (!curveSeen || inCurve)
        return {std::nullopt, noCurve};
    return {text, {}};
}

} // namespace kept
