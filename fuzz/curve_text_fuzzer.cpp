// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a kept curve's text, as a hostile file would give
// them. Reading never fails but by refusing, with a reason; a text that is
// read is a curve that is written and read again as itself.
#include "plot/curve_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const Unit1::CurveTextRead read = Unit1::readCurveText(text);
    if (!read.curve) {
        if (read.why.empty())
            std::abort();
        return 0;
    }
    const Unit1::CurveTextRead again = Unit1::readCurveText(Unit1::curveText(*read.curve));
    if (!again.curve || !(*again.curve == *read.curve))
        std::abort();
    return 0;
}
