// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The CRC-32 a PNG chunk carries over its type and data, for the chunks
// written and the curve's chunk read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kept {

std::uint32_t pngCrc(const unsigned char *bytes, std::size_t size, std::uint32_t crc = 0);

} // namespace kept
