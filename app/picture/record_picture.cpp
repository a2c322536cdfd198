// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/record_picture.h"

#include "picture/picture_rasteriser.h"
#include "picture/record_replay.h"

// Draws the record onto a picture of its own that begins in the blank colour; replay gives it size
// and steps.
TiledPicture pictureOf(const DrawingRecord &record, double devicePixelRatio)
{
    TiledPicture picture(record.blankColor());
    PictureRasteriser rasteriser(picture, devicePixelRatio);
    replay(record, rasteriser);
    return picture;
}
