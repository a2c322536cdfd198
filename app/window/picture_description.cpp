// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The sentences live where the web page says them too; here they are Qt's
// strings.
#include "window/picture_description.h"

#include "accessible/picture_sentences.h"

QString drawnPictureDescription(std::int32_t pointCount, const Unit1::CurveKind &kind)
{
    return QString::fromStdString(accessible::drawnPicture(pointCount, kind));
}

QString failedPictureDescription(const QString &message)
{
    return QString::fromStdString(accessible::failedPicture(message.toStdString()));
}

QString selectedPointDescription(std::size_t point, std::size_t count, const QString &x, const QString &y)
{
    return QString::fromStdString(accessible::selectedPoint(point, count, x.toStdString(), y.toStdString()));
}

QString constructionDescription(const Unit1::CurveKind &kind, const std::vector<Unit1::TablePoint> &points,
                                double at)
{
    return QString::fromStdString(accessible::construction(kind, points, at));
}

QString blankPictureDescription()
{
    return QString::fromStdString(accessible::blankPicture());
}
