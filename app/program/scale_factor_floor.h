// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The scale factors a user sets (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// kept to ones that give a usable window, before Qt reads them:
// - what is not a positive finite number (0, -1, nan, inf, a word) is
//   ignored, as 1: Qt takes some of them as they are and crashes, or opens
//   a window of no size;
// - below 1 is raised to 1: Qt's painter never draws with fewer than one
//   device pixel per pixel, so a window scaled below 1 paints its layout at
//   full size into a window of half the size, and only its top-left corner
//   shows;
// - above what lets the window fit the screen is lowered to that. Qt reads
//   the factors once, at its start, so the screen is asked first, by a Qt
//   started for that alone.
#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// Far beyond any screen in use, and small enough that sizes scaled by it
// stay well inside int.
inline constexpr double largestScaleFactor = 16;

struct ScaleFactorChange {
    QByteArray value;  // what is used instead
    QByteArray reason; // why, for the user
};

// The value of QT_SCALE_FACTOR, which Qt reads as one number (a list is
// none, and taken as 1), kept between 1 and `largest`; none when it is used
// as it is.
std::optional<ScaleFactorChange> saneScaleFactor(const QByteArray &value, double largest = largestScaleFactor);
// The value of QT_SCREEN_SCALE_FACTORS (numbers or name=number pairs, split
// by semicolons) with each factor kept between 1 and `largest`; none when
// every factor is used as it is.
std::optional<ScaleFactorChange> saneScaleFactors(const QByteArray &value, double largest = largestScaleFactor);

// The largest factor at which a window of that client size, with room for
// a frame, fits a screen of `available` pixels (at factor 1); never below 1.
double largestFactorFitting(QSize window, QSize available);

// Both variables kept so, with one line on standard error for each changed.
// argv is only read: the screen is asked with the same platform options.
void keepScaleFactorsUsable(int argc, char **argv);
