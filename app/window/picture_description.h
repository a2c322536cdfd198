// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// What a screen reader says of the drawing area after a click: how many
// control points and segments were drawn, or that nothing was and why.
#pragma once

#include "plot/curve_kind.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// After a click that drew the curve of pointCount points; a kind other than
// the default is named, and too few points for it say how many it takes.
QString drawnPictureDescription(std::int32_t pointCount, const Unit1::CurveKind &kind = {});
// After a click that stopped with this error message.
QString failedPictureDescription(const QString &message);
// The point the keys act on: its number, of how many, and its coordinates as
// the point list would write them.
QString selectedPointDescription(std::size_t point, std::size_t count, const QString &x, const QString &y);
// Before the first click.
QString blankPictureDescription();
