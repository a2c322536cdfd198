// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "kept/png_crc.h"

#include <mutex>

namespace {

// Made when first needed rather than carried: the web page's module is
// sent over the network. Once, whichever thread of the command line's
// needs it first.
const std::uint32_t *crcTable()
{
    static std::uint32_t table[256];
    static std::once_flag made;
    std::call_once(made, [] {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    });
    return table;
}

} // namespace

namespace kept {

std::uint32_t pngCrc(const unsigned char *bytes, std::size_t size, std::uint32_t crc)
{
    const std::uint32_t *table = crcTable();
    std::uint32_t c = crc ^ 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

} // namespace kept
