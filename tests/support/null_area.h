// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A drawing area whose canvas discards every call, for measuring and fuzzing
// the plotter without a picture.
#pragma once

#include "plot/canvas.h"

#include <cstdint>

namespace testing_support {

class NullCanvas : public Unit1::TCanvas {
public:
    std::int64_t calls = 0;
    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++calls; }
    void MoveTo(std::int32_t, std::int32_t) override { ++calls; }
    void LineTo(std::int32_t, std::int32_t) override { ++calls; }
};

class NullArea : public Unit1::TDrawingArea {
public:
    std::int32_t Width() const override { return 770; }
    std::int32_t Height() const override { return 504; }
    NullCanvas &Canvas() override { return canvas; }
    NullCanvas canvas;
};

} // namespace testing_support
