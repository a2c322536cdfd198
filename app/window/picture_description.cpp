// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "window/picture_description.h"

#include "plot/basis_functions.h"
#include "plot/bspline_pieces.h"

#include <cstdint>

#include <QStringList>

namespace {

QString counted(std::int64_t count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString endsName(Unit1::CurveEnds ends)
{
    switch (ends) {
    case Unit1::CurveEnds::open:
        return QStringLiteral("open");
    case Unit1::CurveEnds::clamped:
        return QStringLiteral("clamped");
    case Unit1::CurveEnds::closed:
        return QStringLiteral("closed");
    }
    return {};
}

QString kindDescription(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    if (pointCount <= 0)
        return QStringLiteral("No control points: only the frame is drawn.");
    QString kindName = QStringLiteral("degree %1 with %2 ends").arg(kind.degree).arg(endsName(kind.ends));
    if (Unit1::usesOwnKnots(kind, pointCount))
        kindName += QStringLiteral(" on knots of its own");
    const std::int32_t pieces = Unit1::pieceCount(kind, pointCount);
    if (pieces <= 0)
        return counted(pointCount, "control point", "control points") +
               QStringLiteral(": too few for a segment of %1, which takes %2; only the frame is drawn.")
                   .arg(kindName)
                   .arg(Unit1::fewestPoints(kind));
    return counted(pointCount, "control point", "control points") + QStringLiteral(", ") +
           counted(pieces, "segment", "segments") + QStringLiteral(" of %1 drawn.").arg(kindName);
}

} // namespace

QString drawnPictureDescription(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    if (!Unit1::isDefaultKind(kind))
        return kindDescription(pointCount, kind);
    if (pointCount <= 0)
        return QStringLiteral("No control points: only the frame is drawn.");
    const std::int64_t segments = std::int64_t{pointCount} - 3;
    if (segments <= 0)
        return counted(pointCount, "control point", "control points") +
               QStringLiteral(": too few for a segment, only the frame is drawn.");
    return counted(pointCount, "control point", "control points") + QStringLiteral(", ") +
           counted(segments, "segment", "segments") + QStringLiteral(" drawn.");
}

QString failedPictureDescription(const QString &message)
{
    QString text = QStringLiteral("Drawing stopped: ") + message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString selectedPointDescription(std::size_t point, std::size_t count, const QString &x, const QString &y)
{
    return QStringLiteral("Point %1 of %2 selected, at %3, %4.").arg(point + 1).arg(count).arg(x, y);
}

QString constructionDescription(const Unit1::CurveKind &kind, const std::vector<Unit1::TablePoint> &points,
                                double at)
{
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const auto range = Unit1::parameterRange(Unit1::curveKnots(kind, std::int32_t(points.size())));
    const auto built = Unit1::construction(kind, xs, ys, at);
    if (!range || !built)
        return QStringLiteral("Construction at t = %1: outside the curve's range, nothing shown.").arg(number(at));
    const Unit1::ConstructionPoint &point = built->levels.back().front();
    QStringList used;
    for (const std::int32_t p : built->points)
        used << QString::number(p + 1);
    return QStringLiteral("Construction at t = %1 of %2 to %3: the curve's point %4, %5, from points %6 in %7 levels.")
        .arg(number(at), number(range->from), number(range->to), number(point.x), number(point.y),
             used.join(QStringLiteral(", ")))
        .arg(kind.degree);
}

QString blankPictureDescription()
{
    return QStringLiteral("Nothing drawn yet.");
}
