// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where an SVG keeps the curve, and what refuses it: the rules applied to
// what an XML reader meets, in the order it meets them, so that the
// window's reader (Qt's) and the page's (the browser's) refuse a file for
// the same reasons in the same words. The root is an `svg` element of the
// SVG namespace; the curve is the text of the one element `curve` of the
// program's namespace inside the root's `metadata`, with no markup in it.
// A document type is refused before anything in it is expanded or fetched.
#pragma once

#include "kept/curve_in_file.h"

#include <string>
#include <string_view>

namespace kept {

class SvgCurveWalk {
public:
    // Each step is false once the file is refused (why() says why); the
    // reading stops there.
    bool documentType();
    bool entityReference();
    bool startElement(std::string_view name, std::string_view namespaceUri);
    void endElement();
    bool characters(std::string_view text);

    // How the reader's input ended.
    enum class Ending { whole, cutShort, notWellFormed };
    // The curve's text once the reader is done (valid while the walk
    // lasts): for a file that is not well-formed, the reader's line and its
    // own words say where and why.
    FoundText finish(Ending ending, long long line = 0, std::string_view readersWords = {});

    std::string_view why() const { return refused; }

private:
    bool refuse(std::string_view why);

    int depth = 0;
    bool inMetadata = false, inCurve = false, rootSeen = false, curveSeen = false;
    std::string text, refused;
};

} // namespace kept
