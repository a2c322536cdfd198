// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where each picture format keeps the curve's text (curve_text.h), as the
// writers put it; kept/ finds it there again.
#pragma once

#include "picture/svg_document.h"

#include "kept/kept_places.h"

#include <QByteArray>

#include <string>

using kept::curveElement;
using kept::curveNamespace;
using kept::pngCurveKeyword;

// The curve's text is printable ASCII without & < > " ' (curve_text.h), so
// it goes into XML as it stands.
SvgMetadata svgCurveMetadata(const std::string &text);
// A whole XMP packet holding text as the property spline:curve.
QByteArray pdfCurveMetadata(const std::string &text);
