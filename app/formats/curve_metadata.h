// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where each picture format keeps the curve's text (curve_text.h), written
// and found the same way: a PNG's iTXt keyword, an SVG's <metadata> element
// with one element of the program's namespace, and a PDF's XMP packet with
// one property of that namespace.
#pragma once

#include "picture/svg_document.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view pngCurveKeyword = "spline-curve";
// A name only, never fetched.
inline constexpr std::string_view curveNamespace = "https://splineplotter.github.io/ns/curve";
inline constexpr std::string_view curveElement = "curve";

// The curve's text is printable ASCII without & < > " ' (curve_text.h), so
// it goes into XML as it stands.
SvgMetadata svgCurveMetadata(const std::string &text);
// A whole XMP packet holding text as the property spline:curve.
QByteArray pdfCurveMetadata(const std::string &text);

// The text of the spline:curve property between its tags in bytes (an XMP
// packet or a file holding one), none if there is no such property, and
// why in `twice` when there are two.
std::optional<QByteArrayView> curveInXmp(QByteArrayView bytes, bool *twice);
