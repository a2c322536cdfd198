// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The line routine lives with the other pixel routines, which the web page
// shares.
#pragma once

#include "raster/raster_line.h"
