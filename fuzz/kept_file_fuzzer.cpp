// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A file's bytes as a hostile one gives them, to every reading of the kept
// curve: its kind, the PNG's chunks, the PDF's revisions, the text file's
// lines; and, split at each '<', to the SVG's walk as elements and texts.
#include "kept/curve_in_file.h"
#include "kept/svg_curve_walk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const kept::FileKind kind = kept::kindOf(bytes);
    static_cast<void>(kept::refusedBySize(kind, size));
    static_cast<void>(kept::curveOfText(kept::curveTextInPng(bytes)));
    static_cast<void>(kept::curveOfText(kept::curveTextInPdf(bytes)));
    static_cast<void>(kept::curveOfTextFile(bytes, {'.', ','}));

    kept::SvgCurveWalk walk;
    bool going = true;
    for (std::size_t at = 0; going && at < bytes.size();) {
        const std::size_t next = std::min(bytes.find('<', at + 1), bytes.size());
        const std::string_view part = bytes.substr(at, next - at);
        if (part.starts_with("</"))
            walk.endElement();
        else if (part.starts_with("<!"))
            going = walk.documentType();
        else if (part.starts_with("<&"))
            going = walk.entityReference();
        else if (part.starts_with('<')) {
            // "<name namespace": the element's name, then its namespace.
            const std::size_t space = std::min(part.find(' '), part.size());
            going = walk.startElement(part.substr(1, space - 1), part.substr(std::min(space + 1, part.size())));
        } else
            going = walk.characters(part);
        at = next;
    }
    if (going)
        static_cast<void>(kept::curveOfText(walk.finish(kept::SvgCurveWalk::Ending(size % 3), 1, bytes.substr(0, 8))));
    return 0;
}
