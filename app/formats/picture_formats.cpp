// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "formats/picture_formats.h"

#include "formats/curve_metadata.h"
#include "formats/png_picture.h"
#include "picture/curve_csv.h"
#include "picture/pdf_document.h"
#include "picture/svg_document.h"
#include "picture/true_curve.h"

#include "plot/curve_text.h"

#include <algorithm>
#include <array>

namespace {

// Ties each kind of file to the encoder that makes it. A caller picks an entry by name or by file
// name and calls its write function, which turns the drawing and the curve into bytes. Lookups go
// through the table from the top and the first match wins, so the order of entries decides between
// kinds that share a suffix. The lists for messages and dialogs are built from the same table,
// each value once.
QByteArray writePng(const PictureContent &content, QString &why)
{
    return pngOf(content.drawing, content.scale, pngCurveKeyword, Unit1::curveText(content.curve), why);
}

QByteArray writeSvg(const PictureContent &content, QString &)
{
    return svgDocumentOf(content.drawing, svgCurveMetadata(Unit1::curveText(content.curve)));
}

QByteArray writePdf(const PictureContent &content, QString &why)
{
    QByteArray bytes = pdfDocumentOf(content.drawing, pdfCurveMetadata(Unit1::curveText(content.curve)));
    // Empty bytes are the only sign of failure here, so the reason has to be put into words at
    // this point.
    if (bytes.isEmpty())
        why = QStringLiteral("the PDF could not be made");
    return bytes;
}

// The curve is built from its points and kind, and traced goes along so that it ends where the
// drawing's curve ended. The drawing is still passed for the rest of the document.
QByteArray writeSvgCurve(const PictureContent &content, QString &)
{
    return trueCurveSvgDocumentOf(content.drawing, trueCurveOf(content.curve.points, content.curve.options.kind, content.traced),
                                  svgCurveMetadata(Unit1::curveText(content.curve)));
}

QByteArray writePdfCurve(const PictureContent &content, QString &why)
{
    QByteArray bytes = trueCurvePdfDocumentOf(content.drawing, trueCurveOf(content.curve.points, content.curve.options.kind, content.traced),
                                              pdfCurveMetadata(Unit1::curveText(content.curve)));
    if (bytes.isEmpty())
        why = QStringLiteral("the PDF could not be made");
    return bytes;
}

// Only numbers are written, without the curve's text, which is why this entry has keepsCurve
// false.
QByteArray writeCsv(const PictureContent &content, QString &)
{
    return curveCsvOf(content.curve.points, content.curve.options.kind, content.traced);
}

// A name ending in .svg or .pdf is the drawing's pixels, as it always was;
// the curve itself is asked for by its own name or dialog line.
const std::array formats{
    PictureFormat{"png", ".png", "image/png", "PNG image (*.png)", true, true, writePng},
    PictureFormat{"svg", ".svg", "image/svg+xml", "SVG image (*.svg)", false, true, writeSvg},
    PictureFormat{"pdf", ".pdf", "application/pdf", "PDF document (*.pdf)", false, true, writePdf},
    PictureFormat{"svg-curve", ".svg", "image/svg+xml", "SVG of the curve itself (*.svg)", false, true,
                  writeSvgCurve},
    PictureFormat{"pdf-curve", ".pdf", "application/pdf", "PDF of the curve itself (*.pdf)", false, true,
                  writePdfCurve},
    PictureFormat{"csv", ".csv", "text/csv", "CSV of the curve's points (*.csv)", false, false, writeCsv},
};

// Compares without regard to case for ASCII letters only, whatever the locale; other bytes must be
// equal.
bool sameLetters(std::string_view a, std::string_view b)
{
    // Lengths must agree first: the loop indexes b by a's size, and "svg" must not match
    // "svg-curve".
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::span<const PictureFormat> pictureFormats()
{
    return formats;
}

// The pointer leads into the constant table, so the caller neither owns nor frees it.
const PictureFormat *pictureFormatNamed(std::string_view name)
{
    for (const PictureFormat &format : formats)
        if (sameLetters(format.name, name))
            return &format;
    return nullptr;
}

const PictureFormat *pictureFormatOfName(std::string_view path)
{
    // The size test keeps the subtraction from wrapping below zero for short names. "Plot.PNG" has
    // 8 characters, so its last 4 are compared with ".png". "a.svg" gives the svg entry, never
    // svg-curve, which stands later with the same suffix.
    for (const PictureFormat &format : formats)
        if (path.size() >= format.suffix.size() &&
            sameLetters(path.substr(path.size() - format.suffix.size()), format.suffix))
            return &format;
    return nullptr;
}

std::vector<std::string_view> pictureSuffixes()
{
    std::vector<std::string_view> suffixes;
    // The six entries give four suffixes, since .svg and .pdf each occur twice.
    for (const PictureFormat &format : formats)
        if (std::find(suffixes.begin(), suffixes.end(), format.suffix) == suffixes.end())
            suffixes.push_back(format.suffix);
    return suffixes;
}

namespace {

// The formats' field, each value once, joined as a sentence lists them.
std::string listed(std::string_view PictureFormat::*field, std::string_view lastJoin, bool upperCase)
{
    // A linear search is enough to drop repeats in so short a table, and it keeps the table's
    // order.
    std::vector<std::string_view> items;
    for (const PictureFormat &format : formats)
        if (std::find(items.begin(), items.end(), format.*field) == items.end())
            items.push_back(format.*field);
    std::string list;
    // The last item is joined by the word, those between by commas, and a single item by neither.
    // The suffixes become ".png, .svg, .pdf or .csv".
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Appended piece by piece: GCC 12 takes " " + std::string for an
        // overlapping copy at -O2.
        if (i > 0 && i + 1 == items.size()) {
            list += ' ';
            list += lastJoin;
            list += ' ';
        } else if (i > 0) {
            list += ", ";
        }
        // A copy, because the view points at constant text; lastJoin is left in the case it was
        // given.
        std::string item(items[i]);
        if (upperCase)
            for (char &c : item)
                c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        list += item;
    }
    return list;
}

} // namespace

std::string pictureFormatNames(std::string_view lastJoin, bool upperCase)
{
    return listed(&PictureFormat::name, lastJoin, upperCase);
}

std::string pictureFormatSuffixes()
{
    return listed(&PictureFormat::suffix, "or", false);
}
