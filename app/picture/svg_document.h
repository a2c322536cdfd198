// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing as an SVG document: what the picture shows, as vector shapes
// through the centres of its pixels, clipped to the picture.
#pragma once

#include "plot/curve_beziers.h"

#include <QByteArray>
#include <QString>

#include <vector>

class DrawingRecord;

// One element of its own namespace, with a text, in the document's
// <metadata>; none when the element's name is empty.
struct SvgMetadata {
    QString namespaceUri, element, text;
};

// The metadata first, then the blank colour, each rectangle, and each
// connected run of lines of one colour as one path; what a resize forgot is
// clipped away.
QByteArray svgDocumentOf(const DrawingRecord &drawing, const SvgMetadata &metadata = {});

// The same document with the curve itself in place of its lines: the
// segments (in pixels, as curveSegments gives them) as one path of lines,
// quadratic and cubic Béziers for each run that shows, cut as the lines are.
QByteArray trueCurveSvgDocumentOf(const DrawingRecord &drawing, const std::vector<Unit1::PathSegment> &curve,
                                  const SvgMetadata &metadata = {});
