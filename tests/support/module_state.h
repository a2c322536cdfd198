// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Puts the plotter's module state back as the program starts with it, so that
// each test sees only what it sets itself.
#pragma once

#include "plot/construction_drawing.h"
#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <gtest/gtest.h>

namespace testing_support {

inline void resetModuleState()
{
    using namespace Unit1;
    pointCount = 0;
    xCoords.fill(0.0);
    yCoords.fill(0.0);
    coordsText.clear();
    tokenText.clear();
    charPos = pointIndex = tokenCount = textLength = 0;
    ax3 = ax2 = ax1 = ax0 = ay3 = ay2 = ay1 = ay0 = 0.0;
    curX = curY = paramT = 0.0;
    DefaultFormatSettings = TFormatSettings{};
}

class ModuleStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetModuleState(); }
    void TearDown() override { resetModuleState(); }
};

} // namespace testing_support
