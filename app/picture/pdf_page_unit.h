// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A PDF page's sides should lie between 3 and 14,400 units (1/72 inch each
// by default); readers refuse or cut pages beyond. A picture whose page in
// points would not is given a page of fewer or more units, each larger or
// smaller, through the page's /UserUnit (PDF 1.6): the same size in inches,
// the same drawing. Qt's PDF writer knows no /UserUnit and rounds a page
// to whole points, so the document it writes is changed afterwards.
#pragma once

#include <QByteArray>
#include <QSize>

// The page's /UserUnit for a picture of this many pixels (one point each):
// 1 where its sides lie in the range as they are, else 1/4, 1/2, 2 or 4 (in
// numbers PDF writes exactly) that brings both there; where none does, one
// side being thousands of times the other, the one that brings the longer
// side there.
double pdfUserUnitFor(QSize pixels);

// Qt's one-page document with that /UserUnit: the version 1.6, the page's
// box in such units and its drawing scaled to them, the cross-reference
// table written anew. A unit of 1, or a document not laid out as Qt writes
// one, comes back as it is.
QByteArray withUserUnit(const QByteArray &document, double unit);
