// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture a drawing record shows, drawn on its own when it is asked for:
// at one device pixel per pixel it is the picture of record, the one copied
// and saved.
#pragma once

#include "picture/drawing_record.h"
#include "picture/tiled_picture.h"

TiledPicture pictureOf(const DrawingRecord &record, double devicePixelRatio = 1.0);
