// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "kept/svg_curve_walk.h"

#include "kept/kept_places.h"

#include "plot/curve_text.h"

#include <utility>

namespace kept {

bool SvgCurveWalk::refuse(std::string why)
{
    refused = std::move(why);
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
    ++depth;
    if (depth == 1) {
        if (name != "svg" || namespaceUri != svgNamespace)
            return refuse("it is XML but not an SVG picture");
        rootSeen = true;
    } else if (depth == 2 && name == "metadata" && namespaceUri == svgNamespace) {
        inMetadata = true;
    } else if (depth == 3 && inMetadata && name == curveElement && namespaceUri == curveNamespace) {
        if (text)
            return refuse("it holds two curves");
        inCurve = true;
        collected.clear();
    } else if (inCurve) {
        return refuse("its curve is damaged (it holds markup)");
    }
    return true;
}

void SvgCurveWalk::endElement()
{
    if (inCurve && depth == 3) {
        inCurve = false;
        text = std::move(collected);
        collected.clear();
    }
    if (depth == 2)
        inMetadata = false;
    --depth;
}

bool SvgCurveWalk::characters(std::string_view part)
{
    if (!inCurve)
        return true;
    if (part.size() > Unit1::largestCurveText - collected.size())
        return refuse("its curve is longer than " + std::to_string(Unit1::largestCurveText >> 20) + " MiB");
    collected += part;
    return true;
}

FoundText SvgCurveWalk::finish(Ending ending, long long line, std::string_view readersWords)
{
    if (ending == Ending::cutShort)
        return {std::nullopt, "it is cut short"};
    if (ending == Ending::notWellFormed)
        return {std::nullopt,
                "it is not well-formed XML (line " + std::to_string(line) + ": " + std::string(readersWords) + ")"};
    if (!rootSeen)
        return {std::nullopt, "it is not an SVG picture"};
    if (!text)
        return {std::nullopt, std::string(noCurve)};
    return {std::move(text), {}};
}

} // namespace kept
