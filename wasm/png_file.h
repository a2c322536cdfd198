// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The PNG the desktop program writes for a picture, byte for byte: a
// palette of the colours in the order they first appear row by row, the
// rows unfiltered and compressed by Debian's zlib at its default level, in
// IDAT chunks of 8192 bytes as libpng cuts them, after the physical size
// Qt gives every picture (96 dots per inch); the kept curve in an
// uncompressed iTXt chunk before the end.
#pragma once

#include "raster/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Empty when the picture holds more colours than a palette (which no
// drawing of the plotter does) or without memory for it.
std::string pngFile(const std::vector<std::uint32_t> &argb, raster::Size size, std::string_view keyword,
                    std::string_view text);
