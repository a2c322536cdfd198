// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "kept/curve_in_file.h"

#include "kept/kept_places.h"
#include "kept/png_crc.h"

#include "plot/curve_text.h"
#include "plot/point_list_edit.h"

#include <algorithm>
#include <utility>

namespace kept {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view pdfSignature = "%PDF-";
constexpr std::string_view pdfEnd = "%%EOF";
// A PDF's last line, "%%EOF", stands within its last bytes.
constexpr std::size_t pdfTail = 1024;
// What an iTXt chunk holds before its text: the keyword, its end, the
// compression flag and method, the two empty tags.
constexpr std::size_t itxtHead = pngCurveKeyword.size() + 5;

FoundText refusal(std::string_view why)
{
    return {std::nullopt, why};
}

static_assert(Unit1::largestCurveText == std::size_t{64} << 20, "the sentences name the bounds");
static_assert(largestCurveFile == std::uint64_t{256} << 20 && largestTextFile == std::uint64_t{16} << 20);
constexpr std::string_view longerThanACurve = "its curve is longer than 64 MiB";

std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether text begins, after white space, with markup: read a code unit of
// `width` bytes at a time (2 for UTF-16, its ASCII byte at `low`), anything
// but ASCII a unit that begins no markup.
bool beginsWithMarkup(std::string_view text, std::size_t width, std::size_t low)
{
    const std::size_t units = text.size() / width;
    const auto unit = [&](std::size_t i) {
        const std::size_t at = i * width;
        return width == 2 && text[at + 1 - low] != '\0' ? '\x80' : text[at + low];
    };
    std::size_t start = 0;
    while (start < units && isSpace(unit(start)))
        ++start;
    for (const std::string_view markup : {"<?xml", "<svg", "<!DOCTYPE", "<!--"}) {
        std::size_t k = 0;
        while (k < markup.size() && start + k < units && unit(start + k) == markup[k])
            ++k;
        if (k == markup.size())
            return true;
    }
    return false;
}

} // namespace

FileKind kindOf(std::string_view head)
{
    head = head.substr(0, fileHead);
    if (head.starts_with(pngSignature))
        return FileKind::png;
    if (head.starts_with(pdfSignature))
        return FileKind::pdf;
    // An editor may have put a byte order mark before the XML, or written it
    // all in UTF-16 (xmllint --encode UTF-16 does), which begins with its
    // mark; the XML reader knows the encoding by it.
    const bool markup = head.starts_with("\xff\xfe")   ? beginsWithMarkup(head.substr(2), 2, 0)
                        : head.starts_with("\xfe\xff") ? beginsWithMarkup(head.substr(2), 2, 1)
                        : head.starts_with(utf8ByteOrderMark) ? beginsWithMarkup(head.substr(utf8ByteOrderMark.size()), 1, 0)
                                                              : beginsWithMarkup(head, 1, 0);
    if (markup)
        return FileKind::svg;
    return FileKind::text;
}

std::optional<std::string_view> refusedBySize(FileKind kind, std::uint64_t size)
{
    if (size > largestCurveFile)
        return "it is larger than 256 MiB";
    if (kind == FileKind::text && size > largestTextFile)
        return "it is no picture, and larger than a text file of points (16 MiB)";
    return std::nullopt;
}

// Each chunk's frame is walked, to its end: the curve's chunk is read and
// its CRC checked, every other one skipped unread.
FoundText curveTextInPng(std::string_view bytes)
{
    const std::uint64_t size = bytes.size();
    std::uint64_t at = pngSignature.size();
    std::optional<std::string_view> text;
    for (bool first = true;; first = false) {
        if (at + 8 > size)
            return refusal("it is cut short");
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > 0x7fffffffu)
            return refusal("it is damaged (a chunk longer than PNG allows)");
        if (at + 12 + length > size)
            return refusal("it is cut short");
        if (first && type != "IHDR")
            return refusal("it is damaged (it does not begin with its header)");
        if (type == "IEND")
            break;
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "iTXt" && length >= itxtHead && data.starts_with(pngCurveKeyword) &&
            data[pngCurveKeyword.size()] == '\0') {
            const std::size_t flags = pngCurveKeyword.size() + 1;
            if (text)
                return refusal("it holds two curves");
            if (length - itxtHead > Unit1::largestCurveText)
                return refusal(longerThanACurve);
            if (data[flags] != '\0' || data[flags + 1] != '\0')
                return refusal("its curve is compressed, which this program never writes");
            if (data[flags + 2] != '\0')
                return refusal("its curve carries a language tag, which this program never writes");
            if (data[flags + 3] != '\0')
                return refusal("its curve carries a translated keyword, which this program never writes");
            const std::string_view typeAndData = bytes.substr(at + 4, 4 + std::size_t(length));
            if (pngCrc(reinterpret_cast<const unsigned char *>(typeAndData.data()), typeAndData.size()) !=
                bigEndian(bytes, at + 8 + length))
                return refusal("its curve is damaged (its checksum does not match)");
            text = data.substr(itxtHead);
        }
        at += 12 + std::uint64_t(length);
    }
    if (!text)
        return refusal(noCurve);
    return {text, {}};
}

std::optional<std::string_view> curveInXmp(std::string_view bytes, bool &twice)
{
    twice = false;
    const std::size_t opening = bytes.find(xmpOpeningTag);
    if (opening == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = opening + xmpOpeningTag.size();
    const std::size_t closing = bytes.find(xmpClosingTag, start);
    if (closing == std::string_view::npos)
        return std::nullopt;
    twice = bytes.find(xmpOpeningTag, closing) != std::string_view::npos;
    return bytes.substr(start, closing - start);
}

// Where needle last begins at or before from. Searched from the end: some
// standard libraries' rfind (libc++ 16's, which the web page's module uses)
// searches from the start, which over a file of many revisions takes time
// that grows with the square of its size.
std::size_t lastAtOrBefore(std::string_view bytes, std::string_view needle, std::size_t from)
{
    if (needle.empty() || needle.size() > bytes.size())
        return std::string_view::npos;
    for (std::size_t at = std::min(from, bytes.size() - needle.size());; --at) {
        at = bytes.rfind(needle.front(), at);
        if (at == std::string_view::npos || bytes.substr(at, needle.size()) == needle)
            return at;
        if (at == 0)
            return std::string_view::npos;
    }
}

// Never interpreted: its streams may be anything. The program's XMP packet
// is written uncompressed, so the bytes are scanned for its property.
FoundText curveTextInPdf(std::string_view bytes)
{
    if (bytes.substr(bytes.size() > pdfTail ? bytes.size() - pdfTail : 0).find(pdfEnd) == std::string_view::npos)
        return refusal("it is cut short (it does not end as a PDF does)");
    // Another program that changes the file (exiftool setting its title)
    // appends a revision after the "%%EOF" that ends the last one, and may
    // repeat the metadata there: the latest revision that holds the curve
    // holds it as it is now. Within one revision, two are one too many.
    // Walked from the end, one revision at a time: a file of nothing but
    // markers costs no memory.
    bool twice = false;
    std::optional<std::string_view> found;
    for (std::size_t end = bytes.size(); end > 0 && !found && !twice;) {
        // The revision that ends here begins after the marker that ends
        // before it.
        const std::size_t marker = end >= 6 ? lastAtOrBefore(bytes, pdfEnd, end - 6) : std::string_view::npos;
        const std::size_t start = marker == std::string_view::npos ? 0 : marker + pdfEnd.size();
        found = curveInXmp(bytes.substr(start, end - start), twice);
        end = start;
    }
    if (twice)
        return refusal("it holds two curves");
    if (!found)
        return refusal(noCurve);
    if (found->size() > Unit1::largestCurveText)
        return refusal(longerThanACurve);
    return {found, {}};
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The continuation bytes a lead byte wants, and the range the second
        // byte must fall in (which rules out overlong forms, surrogates and
        // code points beyond U+10FFFF).
        std::size_t more = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        if (bytes.size() - i <= more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return false;
        }
        i += more + 1;
    }
    return true;
}

// The count on the first line, the coordinates on the second; a line end
// after the second (or only) line is no part of it.
TextLines linesOfTextFile(std::string_view bytes)
{
    if (bytes.empty())
        return {std::nullopt, std::nullopt, "it is empty"};
    if (bytes.find('\0') != std::string_view::npos || !isUtf8(bytes))
        return {std::nullopt, std::nullopt, "it is neither a picture nor a text file"};
    std::string_view text = bytes;
    // Notepad's UTF-8 begins with a byte-order mark: a marker, not the count.
    if (text.starts_with(utf8ByteOrderMark))
        text.remove_prefix(utf8ByteOrderMark.size());
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    const std::size_t firstEnd = text.find('\n');
    std::string_view count = text.substr(0, firstEnd);
    const std::string_view coordinates = firstEnd == std::string_view::npos ? std::string_view() : text.substr(firstEnd + 1);
    if (coordinates.find('\n') != std::string_view::npos)
        return {std::nullopt, std::nullopt,
                "it holds more than two lines (a file of points holds the count on its first line and the "
                "coordinates on its second)"};
    if (count.ends_with('\r'))
        count.remove_suffix(1);
    return {count, coordinates, {}};
}

FoundCurve curveOfText(const FoundText &found)
{
    if (!found.text)
        return {std::nullopt, std::string(found.why)};
    Unit1::CurveTextRead read = Unit1::readCurveText(*found.text);
    if (!read.curve)
        return {std::nullopt, std::move(read.why)};
    return {std::move(read.curve), {}};
}

FoundCurve curveOfTextFile(std::string_view bytes, const Unit1::TFormatSettings &settings)
{
    const TextLines lines = linesOfTextFile(bytes);
    if (!lines.count)
        return {std::nullopt, std::string(lines.why)};
    Unit1::SavedCurve curve;
    curve.countText = *lines.count;
    curve.coordinatesText = *lines.coordinates;
    curve.points = Unit1::readPointList({curve.countText, curve.coordinatesText}, settings).value_or(Unit1::PointTable{});
    curve.decimalSeparator = settings.DecimalSeparator;
    return {std::move(curve), {}};
}

} // namespace kept
