// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The one conversion between the plotter's colours (0x00BBGGRR, or a named
// colour such as clDefault) and Qt's.
#pragma once

#include "plot/canvas.h"

#include <QRgb>

// The colour `color` stands for, with clDefault standing for `defaultColor`.
inline QRgb rgbOf(Unit1::TColor color, QRgb defaultColor)
{
    if (color == Unit1::clDefault)
        return defaultColor;
    return qRgb(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

inline Unit1::TColor plotColourOf(QRgb color)
{
    return Unit1::TColor(qBlue(color)) << 16 | Unit1::TColor(qGreen(color)) << 8 | Unit1::TColor(qRed(color));
}
