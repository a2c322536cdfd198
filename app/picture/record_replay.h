// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A drawing record drawn onto a picture through its rasteriser.
#pragma once

#include <cstddef>

class DrawingRecord;
class PictureRasteriser;

// Draws it all again onto another picture, which ends at the size of the
// record.
void replay(const DrawingRecord &record, PictureRasteriser &onto);
// Draws the steps from `first` on onto a picture that shows the ones
// before, and brings it to the size of the record.
void replayFrom(const DrawingRecord &record, std::size_t first, PictureRasteriser &onto);
