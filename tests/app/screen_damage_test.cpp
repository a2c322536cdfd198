// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// What the screen repaints when a drawing follows another: the cells of the
// steps that differ, drawn again whole, the pixels then the same as a
// picture drawn anew; and the few rectangles those cells are merged into.
#include "picture/damage_cover.h"
#include "picture/record_picture.h"

#include "support/change_boxes.h"
#include "support/module_state.h"
#include "support/picture_area.h"
#include "support/point_texts.h"

#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr QRgb background = qRgb(0xef, 0xef, 0xef);

// The zigzag of the most points, its fifteenth point moved by `lift` units.
std::string zigzag(int lift = 0, int points = Unit1::maxPoints)
{
    return testing_support::pointListText(
        points, [](int p) { return 8 + 5 * p; }, [lift](int p) { return (p % 2 ? 12 : 88) - (p == 14 ? lift : 0); });
}

class ScreenDamage : public testing_support::ModuleStateTest {
protected:
    void plot(const std::string &coordinates, int points = Unit1::maxPoints)
    {
        Unit1::plotCurve(area, {std::to_string(points), coordinates}, options);
    }
    Unit1::CurveOptions options;
    // Plots and gives what the screen is told to repaint, after checking
    // that it covers every changed pixel.
    QRegion plotAndTakeChanges(const std::string &coordinates, int points = Unit1::maxPoints)
    {
        const QImage before = area.canvas.pictureOfRecord().image();
        plot(coordinates, points);
        const QImage after = area.canvas.pictureOfRecord().image();
        const QRegion changes = area.canvas.takeShownChanges();
        EXPECT_TRUE(testing_support::differingPixels(before, after).subtracted(changes).isEmpty());
        EXPECT_LE(changes.rectCount(), damage_cover::maxRectangles);
        return changes;
    }

    testing_support::PictureArea area{QSize(800, 500), background};
};

// The fifteenth point lies at x = 390; the curve's pieces it moves run
// from the twelfth point (x = 315) to the eighteenth (x = 465).
TEST_F(ScreenDamage, AMovedPointRepaintsItsSegmentsAndNotTheFarSides)
{
    for (const bool controlPoints : {false, true}) {
        SCOPED_TRACE(controlPoints);
        options.controlPointsShown = controlPoints;
        plotAndTakeChanges(zigzag());
        // Back and forth, as a drag goes: each time the same steps change.
        int lifted = 0;
        for (const int lift : {8, 0, 8, 30}) {
            SCOPED_TRACE(lift);
            const QRegion changes = plotAndTakeChanges(zigzag(lift));
            EXPECT_TRUE(changes.intersects(QRect(385, 0, 10, 500)));
            // The marker where it was and where it is.
            if (controlPoints) {
                EXPECT_TRUE(changes.contains(QPoint(390, 5 * (88 - lifted))));
                EXPECT_TRUE(changes.contains(QPoint(390, 5 * (88 - lift))));
            }
            lifted = lift;
            // The first ten points' curve and the last ten's are not repainted.
            EXPECT_FALSE(changes.intersects(QRect(0, 0, 280, 500)));
            EXPECT_FALSE(changes.intersects(QRect(500, 0, 300, 500)));
            // Nor is the frame away from the curve.
            EXPECT_FALSE(changes.intersects(QRect(0, 470, 800, 30)));
        }
    }
}

// The whole-area rectangle and its frame come first in every plot; drawn
// again alike, they mark nothing, not even their own edges.
TEST_F(ScreenDamage, AFrameDrawnAgainMarksNothing)
{
    plotAndTakeChanges("10, 10, 40, 60, 80, 60, 110, 10", 4);
    const QImage before = area.canvas.pictureOfRecord().image();
    const QRegion changes = plotAndTakeChanges("10, 12, 40, 62, 80, 62, 110, 12", 4);
    const QImage after = area.canvas.pictureOfRecord().image();
    ASSERT_FALSE(changes.isEmpty());
    // Within the cells of the curves before and after, the frame left out.
    const QRegion inside(1, 1, 798, 498);
    const QRegion curves = testing_support::inkOf(before, background).intersected(inside) +
                           testing_support::inkOf(after, background).intersected(inside);
    EXPECT_TRUE(changes.subtracted(testing_support::cellsAround(curves)).isEmpty());
    EXPECT_FALSE(changes.intersects(QRect(0, 0, 800, 1)));
    EXPECT_FALSE(changes.intersects(QRect(799, 0, 1, 500)));
}

// After each drawing the screen's picture, drawn again only in the cells of
// what changed, has every pixel of the picture drawn anew, at every ratio.
TEST_F(ScreenDamage, CellsDrawnAgainGiveThePixelsOfAWholeDrawing)
{
    const std::vector<std::function<void()>> drawings{
        [this] { plot(zigzag()); },
        [this] { plot(zigzag(8)); },
        [this] { plot(zigzag(-60)); },
        // Another count: the steps no longer line up one for one.
        [this] { plot(zigzag(0, 20), 20); },
        [this] { plot(zigzag(8, 25), 25); },
        [this] { options.controlPointsShown = true; plot(zigzag(8, 25), 25); },
        [this] { plot(zigzag(30, 25), 25); },
        // A point far outside: lines cut by the edges, and left out.
        [this] { plot("10, 10, 40, 60, 80, 60, 110, 10, 500, -400, 30, 30", 6); },
        [this] { plot("10, 10, 40, 60, 80, 60, 110, 10, 500, 400, 30, 30", 6); },
        [this] { plot("10, 10, 40, 60, 80, 60, 110, 10", 4); },
        [this] { options.controlPointsShown = false; plot("10, 10, 40, 60, 80, 60, 110, 10", 4); },
        // Wider pens and rectangles over lines, as another caller may draw.
        [this] {
            Unit1::TCanvas &canvas = area.canvas;
            canvas.Brush.Color = Unit1::clDefault;
            canvas.Rectangle(0, 0, 800, 500);
            canvas.Pen.Width = 3;
            canvas.MoveTo(20, 400);
            canvas.LineTo(700, 30);
            canvas.Brush.Color = 0x00ff00;
            canvas.Rectangle(300, 100, 420, 260);
            canvas.Pen.Width = 1;
        },
        [this] {
            Unit1::TCanvas &canvas = area.canvas;
            canvas.Brush.Color = Unit1::clDefault;
            canvas.Rectangle(0, 0, 800, 500);
            canvas.Pen.Width = 3;
            canvas.MoveTo(20, 410);
            canvas.LineTo(700, 30);
            canvas.Brush.Color = 0x00ff00;
            canvas.Rectangle(310, 100, 420, 270);
            canvas.Pen.Width = 1;
        },
    };
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        testing_support::resetModuleState();
        area.canvas.pictureAt(ratio);
        for (std::size_t d = 0; d < drawings.size(); ++d) {
            SCOPED_TRACE(d);
            drawings[d]();
            const QImage shown = area.canvas.pictureAt(ratio).image();
            ASSERT_EQ(shown, pictureOf(area.canvas.record(), ratio).image());
        }
    }
}

QRegion cellsOf(const std::vector<QPoint> &cells)
{
    QRegion region;
    for (const QPoint cell : cells)
        region += QRect(cell * 32, QSize(32, 32));
    return region;
}

std::vector<QRect> runsOf(const QRegion &cells)
{
    // Each row of cells on its own, as the damage gives them.
    std::vector<QRect> runs;
    for (const QRect &rect : cells)
        for (int top = rect.top(); top <= rect.bottom(); top += 32)
            runs.emplace_back(rect.left(), top, rect.width(), 32);
    std::sort(runs.begin(), runs.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return runs;
}

qint64 areaOf(const QRegion &region)
{
    qint64 area = 0;
    for (const QRect &rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

struct CoverCase {
    const char *name;
    std::vector<QPoint> cells;
    // How many times the cells' pixels the cover may reach.
    double atMost;
};

class DamageCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(DamageCover, CoversTheCellsInFewRectanglesAndLittleMore)
{
    const QRegion cells = cellsOf(GetParam().cells);
    for (const double ratio : {1.0, 2.0}) {
        const QRegion cover = damage_cover::coverOf(runsOf(cells), ratio);
        EXPECT_TRUE(cells.subtracted(cover).isEmpty());
        EXPECT_LE(cover.rectCount(), damage_cover::maxRectangles);
        EXPECT_LE(double(areaOf(cover)), GetParam().atMost * double(areaOf(cells))) << cover.rectCount();
    }
}

std::vector<QPoint> diagonal(int cells)
{
    std::vector<QPoint> points;
    for (int c = 0; c < cells; ++c)
        points.emplace_back(c, c);
    return points;
}

std::vector<QPoint> boxWithAHole()
{
    std::vector<QPoint> points;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            if (row < 3 || row > 6 || column < 3 || column > 6)
                points.emplace_back(column, row);
    return points;
}

// Columns of cells `apart`, like a curve's strokes crossing every row;
// staggered, each row's one cell to the right of the last one's.
std::vector<QPoint> strokes(int columns, int rows, int apart, bool staggered)
{
    std::vector<QPoint> points;
    for (int column = 0; column < columns; column += apart)
        for (int row = 0; row < rows; ++row)
            points.emplace_back(column + (staggered ? row % 2 : 0), row);
    return points;
}

INSTANTIATE_TEST_SUITE_P(Shapes, DamageCover,
                         ::testing::Values(CoverCase{"OneCell", {{3, 4}}, 1.0},
                                           CoverCase{"TwoFarApart", {{0, 0}, {90, 60}}, 1.0},
                                           CoverCase{"AnL", {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, 1.0},
                                           // Once the box, for covering 3/4 of it.
                                           CoverCase{"ABoxWithAHole", boxWithAHole(), 1.0},
                                           // 40 blocks along it at best: 2.6 times.
                                           CoverCase{"ALongDiagonal", diagonal(100), 3.0},
                                           CoverCase{"StrokesAcrossEveryRow", strokes(80, 20, 2, false), 1.1},
                                           // No cover of 40 has much less than the box.
                                           CoverCase{"StaggeredStrokes", strokes(90, 20, 3, true), 3.0}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
