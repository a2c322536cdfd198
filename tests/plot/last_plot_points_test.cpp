// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What a plot tells of itself: the points its control points mark, and
// where each marker is centred.
#include "plot/errors.h"
#include "plot/plot_outcome.h"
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

TEST_F(LastPlotPoints, AreTheOnesThePlotReadWhateverHappenedSince)
{
    testing_support::NullArea area;
    const PlotOutcome read = plotCurve(area, {"2", "10, 20, 30.5, $10"}, {});
    EXPECT_TRUE(read.pointsRead);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.points, (Points{{10, 20}, {30.5, 16}}));
    // The module's table changed by another reading is not the plot's.
    getCoords("1", "1, 1");
    EXPECT_EQ(read.points, (Points{{10, 20}, {30.5, 16}}));
    EXPECT_EQ(pointCount, 1);
    // A plot stopped by a range error read its points; one that failed to read, none.
    const PlotOutcome stopped = plotCurve(area, {"4", "0, 0, 2000000000, 0, 0, 0, 0, 0"}, {});
    EXPECT_TRUE(stopped.pointsRead);
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(stopped.error->Message(), "The curve leaves the range of drawing coordinates");
    EXPECT_EQ(stopped.points, (Points{{0, 0}, {2000000000, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(stopped.traced.wholePieces, 0);
    EXPECT_TRUE(stopped.traced.stoppedAt);
    const PlotOutcome unread = plotCurve(area, {"2", "10, 20, junk"}, {});
    EXPECT_FALSE(unread.pointsRead);
    ASSERT_TRUE(unread.error);
    EXPECT_EQ(unread.error->Message(), "\"junk\" is an invalid float");
    EXPECT_EQ(unread.points, Points{});
    const PlotOutcome none = plotCurve(area, {"-3", ""}, {});
    EXPECT_TRUE(none.pointsRead);
    EXPECT_FALSE(none.error);
    EXPECT_EQ(none.points, Points{});
    // None of them was the module's.
    EXPECT_EQ(pointCount, 1);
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
