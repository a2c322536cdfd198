// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The web page's entry points into the reading of a file opened or dropped:
// the kind of file, its size, and the curve a PNG or a PDF keeps or a text
// file's two lines, found by the code the desktop program reads them with;
// an SVG's structure walked as the browser's XML parser meets it. Each
// refusal is the desktop's sentence, in the answer's slot.
#include "kept/curve_in_file.h"
#include "kept/svg_curve_walk.h"

#include <cstdint>
#include <string>
#include <string_view>

#define SPLINE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// What the page writes in: the file's bytes (or an element's name, a text,
// the parser's words), and an element's namespace.
enum InSlot { bytesIn, namespaceIn, inSlots };
// What it reads back: the curve's text (or a text file's count), a text
// file's coordinates, and why the file was refused.
enum OutSlot { textOut, coordinatesOut, whyOut, outSlots };

std::string in[inSlots];
std::string out[outSlots];
kept::SvgCurveWalk walk;

// The outcome, as the page reads it.
enum Outcome : int { curveFound = 0, linesFound = 1, refused = 3 };

int refusedFor(std::string_view why)
{
    out[whyOut] = why;
    return refused;
}

int found(const kept::FoundText &text)
{
    if (!text.text)
        return refusedFor(text.why);
    out[textOut] = *text.text;
    return curveFound;
}

int curveOf(int kind)
{
    switch (kept::FileKind(kind)) {
    case kept::FileKind::png:
        return found(kept::curveTextInPng(in[bytesIn]));
    case kept::FileKind::pdf:
        return found(kept::curveTextInPdf(in[bytesIn]));
    case kept::FileKind::text: {
        const kept::TextLines lines = kept::linesOfTextFile(in[bytesIn]);
        if (!lines.count)
            return refusedFor(lines.why);
        out[textOut] = *lines.count;
        out[coordinatesOut] = *lines.coordinates;
        return linesFound;
    }
    default:
        return refusedFor("it is not read this way");
    }
}

} // namespace

SPLINE_EXPORT(spline_file_in) char *splineFileIn(int slot, int size)
{
    if (slot < 0 || slot >= inSlots || size < 0)
        return nullptr;
    in[slot].assign(std::size_t(size), '\0');
    return in[slot].data();
}

SPLINE_EXPORT(spline_file_out) const char *splineFileOut(int slot)
{
    return slot >= 0 && slot < outSlots ? out[slot].data() : nullptr;
}

SPLINE_EXPORT(spline_file_out_size) int splineFileOutSize(int slot)
{
    return slot >= 0 && slot < outSlots ? int(out[slot].size()) : 0;
}

// The kind the file's first bytes say it is: 0 PNG, 1 PDF, 2 SVG, 3 text.
SPLINE_EXPORT(spline_file_kind) int splineFileKind()
{
    return int(kept::kindOf(in[bytesIn]));
}

// Whether a file of that kind and size (a double, as the browser gives it)
// is read at all.
SPLINE_EXPORT(spline_file_size) int splineFileSize(int kind, double size)
{
    if (kind < 0 || kind > int(kept::FileKind::text) || !(size >= 0))
        return refusedFor("it could not be read");
    const auto why = kept::refusedBySize(kept::FileKind(kind), size >= 0x1p63 ? ~std::uint64_t{0} : std::uint64_t(size));
    return why ? refusedFor(*why) : curveFound;
}

// The curve a PNG or a PDF keeps, or a text file's two lines; the file's
// bytes let go of.
SPLINE_EXPORT(spline_file_curve) int splineFileCurve(int kind)
{
    const int outcome = curveOf(kind);
    in[bytesIn] = std::string();
    return outcome;
}

// An SVG, as the browser's parser met it: a walk begun, then each step
// refused (3) or gone on with (0), then its end.
SPLINE_EXPORT(spline_svg_begin) void splineSvgBegin()
{
    walk = kept::SvgCurveWalk();
}

SPLINE_EXPORT(spline_svg_document_type) int splineSvgDocumentType()
{
    return walk.documentType() ? curveFound : refusedFor(walk.why());
}

SPLINE_EXPORT(spline_svg_start) int splineSvgStart()
{
    return walk.startElement(in[bytesIn], in[namespaceIn]) ? curveFound : refusedFor(walk.why());
}

SPLINE_EXPORT(spline_svg_end) void splineSvgEnd()
{
    walk.endElement();
}

SPLINE_EXPORT(spline_svg_characters) int splineSvgCharacters()
{
    return walk.characters(in[bytesIn]) ? curveFound : refusedFor(walk.why());
}

// 0: read whole; 1: cut short; 2: not well-formed, at that line, in the
// parser's words.
SPLINE_EXPORT(spline_svg_finish) int splineSvgFinish(int ending, int line)
{
    if (ending < 0 || ending > 2)
        return refusedFor("it could not be read");
    const int outcome = found(walk.finish(kept::SvgCurveWalk::Ending(ending), line, in[bytesIn]));
    walk = kept::SvgCurveWalk();
    return outcome;
}
