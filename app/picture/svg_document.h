// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The drawing as an SVG document: what the picture shows, as vector shapes
// through the centres of its pixels, clipped to the picture.
#pragma once

#include <QByteArray>
#include <QString>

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
