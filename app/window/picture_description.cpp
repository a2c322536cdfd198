// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "window/picture_description.h"

#include <cstdint>

namespace {

QString counted(std::int64_t count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString drawnPictureDescription(std::int32_t pointCount)
{
    if (pointCount <= 0)
        return QStringLiteral("No control points: only the frame is drawn.");
    // Four points make the first segment and each further point adds one: 4 points give 1, 10 give
    // 7. With 1 to 3 points the result is zero or less, which the next test catches.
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
    // A message that brings its own full stop does not get a second.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

QString selectedPointDescription(std::size_t point, std::size_t count, const QString &x, const QString &y)
{
    // The index counts from zero, the words from one: point 0 of 5 reads "Point 1 of 5". Both
    // coordinates go in with one call, so a percent sign in x is never taken for a placeholder.
    return QStringLiteral("Point %1 of %2 selected, at %3, %4.").arg(point + 1).arg(count).arg(x, y);
}

QString blankPictureDescription()
{
    return QStringLiteral("Nothing drawn yet.");
}
