// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve a file keeps, found in the file's bytes without trusting them,
// for the window, the command line and the web page: a PNG's curve chunk, a
// PDF's XMP packet, a plain text file of points (the count on its first
// line, the coordinates on its second). An SVG is read by an XML reader
// (svg_curve_walk.h). Every refusal says why, as the end of a sentence
// ("it is cut short").
#pragma once

#include "plot/format_settings.h"
#include "plot/saved_curve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kept {

// What an editor (Notepad) may put before UTF-8 text: a marker, not text.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// No file is read beyond this; a text file is far smaller.
inline constexpr std::uint64_t largestCurveFile = std::uint64_t{256} << 20;
inline constexpr std::uint64_t largestTextFile = std::uint64_t{16} << 20;
// What is enough of a file's beginning to tell its kind.
inline constexpr std::size_t fileHead = 1024;

inline constexpr std::string_view noCurve = "it holds no curve made by this program";

enum class FileKind { png, pdf, svg, text };

// The kind a file's first bytes (up to fileHead of them) say it is.
FileKind kindOf(std::string_view head);

// Why a file of that kind and size is not read at all; none if it may be.
std::optional<std::string_view> refusedBySize(FileKind kind, std::uint64_t size);

// The curve's text as a picture keeps it (within the bytes read), or why
// there is none.
struct FoundText {
    std::optional<std::string_view> text;
    std::string_view why;
};

FoundText curveTextInPng(std::string_view bytes);
FoundText curveTextInPdf(std::string_view bytes);

// The text of the spline:curve property between its tags in bytes (an XMP
// packet, or a revision of a file holding one), none if there is no such
// property, and `twice` when there are two.
std::optional<std::string_view> curveInXmp(std::string_view bytes, bool &twice);

// A text file's two lines (within its bytes), or why it is none.
struct TextLines {
    std::optional<std::string_view> count, coordinates;
    std::string_view why;
};
TextLines linesOfTextFile(std::string_view bytes);

// Whether bytes are UTF-8 as Qt's decoder and the browser's take it: no
// overlong form, no surrogate, nothing beyond U+10FFFF, nothing cut short.
bool isUtf8(std::string_view bytes);

struct FoundCurve {
    std::optional<Unit1::SavedCurve> curve;
    std::string why;
};

// The curve a kept text reads to, or why it does not.
FoundCurve curveOfText(const FoundText &found);

// A text file's curve: its texts, and its points as they read under
// settings (none if they do not read).
FoundCurve curveOfTextFile(std::string_view bytes, const Unit1::TFormatSettings &settings);

} // namespace kept
