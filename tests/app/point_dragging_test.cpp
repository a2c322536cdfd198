// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where the pointer meets the control points: the marker a press takes, the
// side a double-click lands on, and the values a dragged point is given.
#include "window/point_dragging.h"

#include "plot/format_settings.h"
#include "plot/unit1.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using Points = std::vector<Unit1::TablePoint>;
// Markers stand five pixels to the unit, so point (40, 60) has its centre at pixel (200, 300) in
// the cases below.
const QSize area(770, 504);

struct MarkerCase {
    const char *name;
    Points points;
    QPoint pixel;
    // Index into points; empty when no marker is taken, which is distinct from index 0.
    std::optional<std::size_t> point;
    // GoogleTest finds this through the argument's type and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const MarkerCase &c, std::ostream *out) { *out << c.name; }
};

class MarkerAt : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerAt, IsTheTopmostMarkerWithinReach)
{
    const MarkerCase &c = GetParam();
    EXPECT_EQ(markerAt(c.points, c.pixel, area), c.point);
}

// The reach is four pixels on each axis: (204, 296) still takes the marker at (200, 300), (205,
// 300) does not. At x = -0.8 the centre is at pixel -4, within reach of pixel 0, yet the marker is
// not taken because none is drawn. Points out of range are passed over without shifting the
// indices of those after them.
INSTANTIATE_TEST_SUITE_P(
    Presses, MarkerAt,
    ::testing::Values(MarkerCase{"onTheCentre", {{10, 10}, {40, 60}}, {200, 300}, 1},
                      MarkerCase{"atTheReach", {{10, 10}, {40, 60}}, {204, 296}, 1},
                      MarkerCase{"beyondTheReach", {{10, 10}, {40, 60}}, {205, 300}, std::nullopt},
                      MarkerCase{"overlappingTakesTheLast", {{40, 60}, {10, 10}, {40.4, 60}}, {201, 300}, 2},
                      MarkerCase{"aMarkerNotDrawnIsNotTaken", {{-0.8, 10}}, {0, 50}, std::nullopt},
                      MarkerCase{"aMarkerHalfOutIsTaken", {{-0.4, 10}}, {0, 50}, 0},
                      MarkerCase{"beyondTheCanvasRange", {{1e12, 10}, {10, 10}}, {50, 50}, 1},
                      MarkerCase{"noPoints", {}, {50, 50}, std::nullopt}),
    testing_support::CaseName());

struct SideCase {
    const char *name;
    Points points;
    QPoint pixel;
    // Side i runs from point i to point i + 1.
    std::optional<std::size_t> side;
    friend void PrintTo(const SideCase &c, std::ostream *out) { *out << c.name; }
};

class SideAt : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideAt, IsTheLastDrawnSideWithinReach)
{
    const SideCase &c = GetParam();
    EXPECT_EQ(sideAt(c.points, c.pixel), c.side);
}

// Point 1 at 1e12 takes both its sides with it, and points 0 and 2 are not joined across the gap,
// though (50, 75) lies between them. A side of no length is still found by the distance to its
// point.
INSTANTIATE_TEST_SUITE_P(
    DoubleClicks, SideAt,
    ::testing::Values(SideCase{"halfway", {{10, 10}, {40, 60}, {80, 60}}, {125, 175}, 0},
                      SideCase{"threePixelsOff", {{10, 10}, {40, 60}, {80, 60}}, {300, 303}, 1},
                      SideCase{"fourPixelsOff", {{10, 10}, {40, 60}, {80, 60}}, {300, 304}, std::nullopt},
                      SideCase{"pastAnEnd", {{10, 10}, {40, 10}}, {215, 50}, std::nullopt},
                      SideCase{"crossingSidesTakeTheLast", {{0, 0}, {20, 20}, {20, 0}, {0, 20}}, {50, 50}, 2},
                      SideCase{"anEndBeyondTheCanvasRange", {{10, 10}, {1e12, 10}, {10, 20}}, {50, 75}, std::nullopt},
                      SideCase{"aPointOnItself", {{10, 10}, {10, 10}}, {51, 51}, 0}),
    testing_support::CaseName());

struct DragCase {
    const char *name;
    QPoint pixel;
    Unit1::TFormatSettings settings;
    Unit1::TablePoint values;
    friend void PrintTo(const DragCase &c, std::ostream *out) { *out << c.name; }
};

class DraggedTo : public ::testing::TestWithParam<DragCase> {};

TEST_P(DraggedTo, TypableValuesWhoseMarkerStaysInside)
{
    const DragCase &c = GetParam();
    // QRect counts its right and bottom edges as inside, so the last pixel is (754, 503).
    const QRect bounds(0, 0, 755, 504);
    const Unit1::TablePoint values = draggedTo(c.pixel, bounds, c.settings);
    EXPECT_EQ(values.x, c.values.x);
    EXPECT_EQ(values.y, c.values.y);
    const std::optional<Unit1::CanvasPoint> centre = Unit1::markerCentre(values.x, values.y);
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(centre);
    EXPECT_TRUE(bounds.contains(centre->x, centre->y));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DraggedTo,
    ::testing::Values(DragCase{"pixelAsFifths", {201, 302}, {'.', ','}, {40.2, 60}},
                      DragCase{"wholeUnitsUnderTheComma", {203, 302}, {',', '.'}, {41, 60}},
                      DragCase{"leftAndAbove", {-40, -3}, {'.', ','}, {0, 0}},
                      DragCase{"rightAndBelow", {9000, 9000}, {'.', ','}, {150.8, 100}},
                      DragCase{"rightUnderTheComma", {9000, 9000}, {',', '.'}, {150, 100}},
                      DragCase{"farOut", {-2147483647, 2147483647}, {'.', ','}, {0, 100}}),
    testing_support::CaseName());

} // namespace
