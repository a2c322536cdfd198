// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The one conversion between the plotter's colours (0x00BBGGRR, or a named
// colour such as clDefault) and Qt's, which lay out their colours as the
// pixel routines do.
#pragma once

#include "picture/qt_geometry.h"

#include "raster/colours.h"

using raster::plotColourOf;
using raster::rgbOf;
