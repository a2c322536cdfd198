// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Reading a kept curve back from a file: a PNG's "spline-curve" iTXt
// chunk, an SVG's <metadata> element, a PDF's XMP metadata stream (each the
// text of curve_text.h), or a plain text file with the count on its first
// line and the coordinates on its second.
//
// A file is never trusted: only a regular file is opened (a FIFO or a
// device is refused unread, so nothing waits on a writer), and its size is
// bounded before it is read. Its bytes are then read as the web page reads
// them (kept/): an SVG with a document type (entities, external references)
// is refused before anything in it is expanded or fetched, and a PDF is
// only scanned for the program's own metadata, never interpreted. Qt's XML
// reader reads the SVG.
#pragma once

#include "kept/curve_in_file.h"

#include "plot/format_settings.h"
#include "plot/saved_curve.h"

#include <QString>

#include <optional>
#include <string_view>

using kept::utf8ByteOrderMark;

struct CurveFileRead {
    std::optional<Unit1::SavedCurve> curve;
    // Why there is none: a sentence that names the file, for a dialog or a
    // terminal line ("\"a.png\" holds no curve: ...").
    QString message;
    // The same reason without the file ("it holds no curve made by this
    // program").
    QString reason;
};

// A plain text file reads its two lines under settings (its points are what
// they read to there, none if they do not read).
CurveFileRead readCurveFile(const QString &path,
                            const Unit1::TFormatSettings &settings = Unit1::DefaultFormatSettings);

// No file is read beyond this; a text file is far smaller.
inline constexpr qint64 largestCurveFile = qint64(kept::largestCurveFile);
inline constexpr qint64 largestTextFile = qint64(kept::largestTextFile);
