// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// What a screen reader says of the drawing area after a click: how many
// control points and segments were drawn, or that nothing was and why.
#pragma once

#include "plot/curve_kind.h"
#include "plot/unit1.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// After a click that drew the curve of pointCount points; a kind other than
// the default is named, and too few points for it say how many it takes.
QString drawnPictureDescription(std::int32_t pointCount, const Unit1::CurveKind &kind = {});
// After a click that stopped with this error message.
QString failedPictureDescription(const QString &message);
// The point the keys act on: its number, of how many, and its coordinates as
// the point list would write them.
QString selectedPointDescription(std::size_t point, std::size_t count, const QString &x, const QString &y);
// De Boor's construction at parameter at of the curve on points: where it
// is in the curve's range, the point it finds and the control points it
// uses; that it shows nothing when at lies outside the range.
QString constructionDescription(const Unit1::CurveKind &kind, const std::vector<Unit1::TablePoint> &points,
                                double at);
// Before the first click.
QString blankPictureDescription();
