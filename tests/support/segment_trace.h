// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The calls one segment of the point table makes, traced as the plot command
// traces it, for comparing against what a whole click drew.
#pragma once

#include "support/recording_canvas.h"

#include "plot/unit1.h"

#include <cstdint>
#include <vector>

namespace testing_support {

inline std::vector<CanvasCall> traceSegment(std::int32_t i)
{
    Unit1::paramT = 0.0;
    Unit1::setCoefficients(i);
    RecordingCanvas canvas;
    Unit1::drawSpline(canvas);
    return canvas.calls;
}

} // namespace testing_support
