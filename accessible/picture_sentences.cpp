// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "accessible/picture_sentences.h"

#include "plot/basis_functions.h"
#include "plot/knot_vector.h"

#include "plot/bspline_pieces.h"

#include <cstdio>

namespace accessible {

namespace {

// Puts the state of the drawing area into English sentences, built from the counts, texts and
// curve kind the caller passes in; nothing is kept between calls. After a plot, drawnPicture words
// the default kind itself and hands any other to kindDescription, which adds the degree, ends and
// knots. Both take their nouns from counted, so that 1 gives "1 segment" and 2 gives "2 segments".
// The sentence on De Boor's construction instead runs the plot code's calculation and reads the
// point from its result.
std::string counted(std::int64_t count, const char *one, const char *many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

const char *endsName(Unit1::CurveEnds ends)
{
    switch (ends) {
    case Unit1::CurveEnds::open:
        return "open";
    case Unit1::CurveEnds::clamped:
        return "clamped";
    case Unit1::CurveEnds::closed:
        return "closed";
    }
    // Reached only by a value outside the three enumerators; without a default, a compiler can
    // warn when an enumerator is added.
    return "";
}

std::string kindDescription(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    if (pointCount <= 0)
        return "No control points: only the frame is drawn.";
    // Made before the segments are counted, as both sentences below use it: degree 2 and clamped
    // ends give "degree 2 with clamped ends".
    std::string kindName = "degree " + std::to_string(kind.degree) + " with " + endsName(kind.ends) + " ends";
    if (Unit1::usesOwnKnots(kind, pointCount))
        kindName += " on knots of its own";
    const std::int32_t pieces = Unit1::pieceCount(kind, pointCount);
    if (pieces <= 0)
        return counted(pointCount, "control point", "control points") + ": too few for a segment of " + kindName +
               ", which takes " + std::to_string(Unit1::fewestPoints(kind)) + "; only the frame is drawn.";
    return counted(pointCount, "control point", "control points") + ", " + counted(pieces, "segment", "segments") +
           " of " + kindName + " drawn.";
}

} // namespace

std::string drawnPicture(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    if (!Unit1::isDefaultKind(kind))
        return kindDescription(pointCount, kind);
    if (pointCount <= 0)
        return "No control points: only the frame is drawn.";
    // The default kind has three segments fewer than points: 4 points give 1 segment, 3 give 0 and
    // so the sentence for too few.
    const std::int64_t segments = std::int64_t{pointCount} - 3;
    if (segments <= 0)
        return counted(pointCount, "control point", "control points") + ": too few for a segment, only the frame is drawn.";
    return counted(pointCount, "control point", "control points") + ", " + counted(segments, "segment", "segments") +
           " drawn.";
}

std::string failedPicture(std::string_view message)
{
    std::string text = "Drawing stopped: ";
    text += message;
    // The fixed prefix keeps text from being empty, so back() is valid even for an empty message;
    // a message with its own full stop gets no second one.
    if (text.back() != '.')
        text += '.';
    return text;
}

std::string selectedPoint(std::size_t point, std::size_t count, std::string_view x, std::string_view y)
{
    std::string text = "Point " + std::to_string(point + 1) + " of " + std::to_string(count) + " selected, at ";
    text += x;
    text += ", ";
    text += y;
    text += '.';
    return text;
}

std::string blankPicture()
{
    return "Nothing drawn yet.";
}

std::string construction(const Unit1::CurveKind &kind, const std::vector<Unit1::TablePoint> &points, double at)
{
    const auto number = [](double value) {
        char text[32];
        // Six significant digits: 1234567 becomes "1.23457e+06", well within the 32 characters.
        std::snprintf(text, sizeof text, "%.6g", value);
        return std::string(text);
    };
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const auto range = Unit1::parameterRange(Unit1::curveKnots(kind, std::int32_t(points.size())));
    const auto built = Unit1::construction(kind, xs, ys, at);
    // Both are dereferenced below, so either one being empty has to end here.
    if (!range || !built)
        return "Construction at t = " + number(at) + ": outside the curve's range, nothing shown.";
    // The last level of De Boor's scheme is down to one point, the one on the curve.
    const Unit1::ConstructionPoint &point = built->levels.back().front();
    std::string used;
    // Indices count from 0 but are told from 1: 0, 1, 2 reads "1, 2, 3".
    for (const std::int32_t p : built->points)
        used += (used.empty() ? "" : ", ") + std::to_string(p + 1);
    return "Construction at t = " + number(at) + " of " + number(range->from) + " to " + number(range->to) +
           ": the curve's point " + number(point.x) + ", " + number(point.y) + ", from points " + used + " in " +
           std::to_string(kind.degree) + " levels.";
}

} // namespace accessible
