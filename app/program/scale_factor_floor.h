// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Qt's painter never draws with fewer than one device pixel per pixel, so a
// window scaled below 1 (QT_SCALE_FACTOR=0.5) paints its layout at full size
// into a window of half the size: only its top-left corner shows. Qt keeps
// the factors it works out from a screen's resolution at 1 or more for that
// reason; the ones a user sets are kept there too, before Qt starts.
#pragma once

#include <QByteArray>

#include <optional>

// The value of QT_SCALE_FACTOR (a number) or QT_SCREEN_SCALE_FACTORS
// (numbers or name=number pairs, split by semicolons) with every factor below
// 1 raised to 1; none when nothing needs raising.
std::optional<QByteArray> scaleFactorsRaisedToOne(const QByteArray &value);

// Raises both variables so, warning on standard error of each one changed.
void raiseScaleFactorsBelowOne();
