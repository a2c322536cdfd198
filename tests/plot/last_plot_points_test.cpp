// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the plotter tells of its last plot: the points its control points
// mark, and where each marker is centred.
#include "plot/errors.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/null_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace Unit1;
using Points = std::vector<TablePoint>;

using LastPlotPoints = testing_support::ModuleStateTest;

TEST_F(LastPlotPoints, AreTheOnesTheLastPlotReadWhateverHappenedSince)
{
    testing_support::NullArea area;
    Button1Click(area, "2", "10, 20, 30.5, $10");
    EXPECT_EQ(lastPlotPoints(), (Points{{10, 20}, {30.5, 16}}));
    // The table changed by another reading is not the plot's.
    getCoords("1", "1, 1");
    EXPECT_EQ(lastPlotPoints(), (Points{{10, 20}, {30.5, 16}}));
    // A plot stopped by a range error read its points; one that failed to read, none.
    EXPECT_THROW(Button1Click(area, "4", "0, 0, 2000000000, 0, 0, 0, 0, 0"), EOverflow);
    EXPECT_EQ(lastPlotPoints(), (Points{{0, 0}, {2000000000, 0}, {0, 0}, {0, 0}}));
    EXPECT_THROW(Button1Click(area, "2", "10, 20, junk"), EConvertError);
    EXPECT_EQ(lastPlotPoints(), Points{});
    Button1Click(area, "-3", "");
    EXPECT_EQ(lastPlotPoints(), Points{});
}

TEST_F(LastPlotPoints, MarkersAreCentredWhereTheCurvesPixelsAreRounded)
{
    EXPECT_EQ(markerCentre(10, 20), (CanvasPoint{50, 100}));
    EXPECT_EQ(markerCentre(12.2, -3), (CanvasPoint{61, -15}));
    // Half a pixel goes to the even one, as the curve's points do.
    EXPECT_EQ(markerCentre(0.1, 0.3), (CanvasPoint{0, 2}));
    EXPECT_EQ(markerCentre(429496729.4, 0), (CanvasPoint{2147483647, 0}));
    EXPECT_EQ(markerCentre(429496729.8, 0), std::nullopt);
    EXPECT_EQ(markerCentre(0, -429496729.8), std::nullopt);
}

} // namespace
