// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing as a PDF document: one page the size of the picture in points,
// so that at 72 dots per inch it is the picture's size in pixels, with what
// the picture shows as vector shapes through the centres of its pixels.
#pragma once

#include "plot/curve_beziers.h"

#include <QByteArray>

#include <vector>

class DrawingRecord;

// The blank colour, each rectangle, and each connected run of lines of one
// colour as one path, clipped as the SVG is; empty if Qt could not write it.
// A non-empty xmpMetadata is the document's XMP metadata stream.
QByteArray pdfDocumentOf(const DrawingRecord &drawing, const QByteArray &xmpMetadata = {});

// The same document with the curve itself in place of its lines, as
// trueCurveSvgDocumentOf has it (quadratics as the cubics that are the same
// curve, PDF having no others).
QByteArray trueCurvePdfDocumentOf(const DrawingRecord &drawing, const std::vector<Unit1::PathSegment> &curve,
                                  const QByteArray &xmpMetadata = {});
