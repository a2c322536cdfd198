// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "accessible/picture_sentences.h"

#include "plot/bspline_pieces.h"

namespace accessible {

namespace {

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
    return "";
}

std::string kindDescription(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    if (pointCount <= 0)
        return "No control points: only the frame is drawn.";
    const std::string kindName = "degree " + std::to_string(kind.degree) + " with " + endsName(kind.ends) + " ends";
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

} // namespace accessible
