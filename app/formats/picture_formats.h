// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The kinds of file the program writes, in one table: each one's name (as
// --format takes it), suffix, MIME type, the line a file dialog lists, and
// the function that writes it. Save Picture As, the command line and its
// help all read this table, so a new kind is one entry and its writer.
//
// Every writer is given the drawing, the curve it shows and the device
// pixel ratio; the picture formats keep the curve in the file (see
// curve_file.h), so that it opens again as the curve.
#pragma once

#include "plot/saved_curve.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class DrawingRecord;

struct PictureContent {
    const DrawingRecord &drawing;
    const Unit1::SavedCurve &curve;
    // How far the curve was drawn: the curve's own formats stop there too.
    const Unit1::TracedCurve &traced;
    // Device pixels per logical pixel; only formats with `scales` use it.
    double scale = 1.0;
};

struct PictureFormat {
    std::string_view name;     // "png": what --format takes (any case)
    std::string_view suffix;   // ".png": what a file name ends in (any case)
    std::string_view mimeType; // "image/png"
    std::string_view filter;   // "PNG image (*.png)": a file dialog's line
    // Whether the picture is pixels, so that --scale and the pixel limit
    // apply to it.
    bool scales = false;
    // Whether readCurveFile reads the curve back from it.
    bool keepsCurve = false;
    // The file's bytes; empty with why set when it could not be made.
    QByteArray (*write)(const PictureContent &content, QString &why) = nullptr;
};

// In the order the dialogs list them; the first is the default.
std::span<const PictureFormat> pictureFormats();
// The format --format names, in any case; null if none.
const PictureFormat *pictureFormatNamed(std::string_view name);
// The format a file name ends in (its suffix, in any case); null if none.
const PictureFormat *pictureFormatOfName(std::string_view path);
// Every suffix once, in the table's order: ".png", ".svg", ...
std::vector<std::string_view> pictureSuffixes();
// "png, svg or pdf" (or "PNG, SVG or PDF"): the names for a message or the
// help.
std::string pictureFormatNames(std::string_view lastJoin = "or", bool upperCase = false);
// ".png, .svg or .pdf".
std::string pictureFormatSuffixes();

// No PNG holds more pixels: at 4 bytes a pixel, 1 GiB of picture.
inline constexpr long long largestPngPixels = 1LL << 28;
