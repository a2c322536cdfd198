// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plotter's canvas on its picture: clipped lines that leave out their end pixel, filled and
// framed rectangles with exclusive far bounds, and the brush colours.
#include "support/shown_canvas.h"
#include "picture/raster_line.h"

#include "support/change_boxes.h"
#include "support/shown_canvas.h"
#include "support/reference_line.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

using testing_support::Pixel;
using testing_support::referenceLinePixels;

// Tests drawing at three levels. The line tests call raster::forEachLinePixel directly and hold
// the visited pixels against geometry or a reference; the canvas tests draw on a ShownCanvas and
// read the result through pictureOfRecord(); the change tests compare the region from
// takeShownChanges() with the pixels that really differ. Taking the changes also resets them, so
// the order of drawing, taking and reading the picture matters in those tests. The last test
// bounds the memory used by a very large area.
constexpr QRgb background = qRgb(0xef, 0xef, 0xef);
constexpr QRgb black = qRgb(0, 0, 0);

// Collects the visited pixels and checks on the way that each lies inside the area and comes only
// once, so every test that calls this checks both rules as well.
std::set<Pixel> linePixels(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t width,
                           std::int32_t height)
{
    std::set<Pixel> pixels;
    raster::forEachLinePixel(x0, y0, x1, y1, width, height, [&](std::int32_t x, std::int32_t y) {
        EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << x << "," << y;
        EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel visited twice";
    });
    return pixels;
}

std::set<Pixel> blackPixels(const QImage &image)
{
    std::set<Pixel> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == black)
                pixels.insert({x, y});
    return pixels;
}

TEST(RasterLine, LeavesOutTheEndPixelInEveryDirection)
{
    // From the middle of a 21 x 21 area, steps of at most 5 stay inside, so clipping plays no part
    // in the counts.
    const int cx = 10, cy = 10;
    for (const auto &[dx, dy] : {Pixel{5, 0}, {-5, 0}, {0, 5}, {0, -5}, {5, 5}, {-5, -5}, {5, -5}, {-5, 5},
                                 {5, 2}, {-5, -2}, {2, 5}, {-2, -5}, {1, 0}, {0, -1}}) {
        const auto pixels = linePixels(cx, cy, cx + dx, cy + dy, 21, 21);
        // One pixel for each step along the longer axis: (5, 2) gives 5 pixels, at x 10 to 14,
        // with the start in and the end at x 15 out.
        EXPECT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)))) << dx << "," << dy;
        EXPECT_TRUE(pixels.contains({cx, cy})) << dx << "," << dy;
        EXPECT_FALSE(pixels.contains({cx + dx, cy + dy})) << dx << "," << dy;
    }
}

TEST(RasterLine, ZeroLengthDrawsNothing)
{
    EXPECT_TRUE(linePixels(3, 3, 3, 3, 10, 10).empty());
}

TEST(RasterLine, IsConnectedAndWithinHalfAPixelOfTheTrueLine)
{
    // The fixed seed repeats the same lines in each run. Coordinates up to 45 in a 50 x 50 area
    // are never clipped, so the exact count below holds.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 45);
    for (int trial = 0; trial < 2000; ++trial) {
        const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
        const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
        const auto pixels = linePixels(x0, y0, x1, y1, 50, 50);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
        // The set is ordered by x first, which already walks a line that is longer in x. A steeper
        // line is sorted by y instead, where it has one pixel per row.
        std::vector<Pixel> walk(pixels.begin(), pixels.end());
        if (!xMajor)
            std::sort(walk.begin(), walk.end(), [](const Pixel &a, const Pixel &b) { return a.second < b.second; });
        for (std::size_t k = 0; k < walk.size(); ++k) {
            const auto [x, y] = walk[k];
            // t is how far along the longer axis the pixel lies, and off is its distance from the
            // true line on the other axis. For 0,0 -> 5,2 at x 3, t is 0.6 and the true y is 1.2,
            // so a pixel at y 1 is off by 0.2. A line of no length has no pixels, so the division
            // by zero is not reached.
            const double t = xMajor ? double(x - x0) / (x1 - x0) : double(y - y0) / (y1 - y0);
            const double off = xMajor ? std::abs(y - (y0 + t * (y1 - y0))) : std::abs(x - (x0 + t * (x1 - x0)));
            // The small allowance takes up floating-point error where the true line passes exactly
            // midway between two pixels.
            EXPECT_LE(off, 0.5 + 1e-9) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " at " << x << "," << y;
            if (k > 0) {
                EXPECT_LE(std::abs(x - walk[k - 1].first), 1);
                EXPECT_LE(std::abs(y - walk[k - 1].second), 1);
            }
        }
    }
}

TEST(RasterLine, ClippingKeepsExactlyTheVisiblePixels)
{
    std::mt19937 random(11);
    const std::int32_t width = 64, height = 48;
    // The ends of the 32-bit range, whose difference needs more than 32 bits, stand beside values
    // at the area's borders: 63 is the last column, 64 the first outside, 47 the last row.
    const std::int32_t extremes[] = {std::numeric_limits<std::int32_t>::min(), -1000000007, -70000, -1, 0, 31,
                                     47, 63, 64, 70000, 999999937, std::numeric_limits<std::int32_t>::max()};
    std::uniform_int_distribution<int> near(-300, 300);
    std::uniform_int_distribution<std::size_t> pickExtreme(0, std::size(extremes) - 1);
    std::uniform_int_distribution<int> kind(0, 2);
    int visibleLines = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::int32_t c[4];
        // About one coordinate in three is an extreme; the others lie near the area, so that many
        // lines cross it.
        for (auto &v : c)
            v = kind(random) == 0 ? extremes[pickExtreme(random)] : near(random);
        const auto expected = referenceLinePixels(c[0], c[1], c[2], c[3], width, height);
        ASSERT_EQ(linePixels(c[0], c[1], c[2], c[3], width, height), expected)
            << c[0] << "," << c[1] << " -> " << c[2] << "," << c[3];
        visibleLines += !expected.empty();
    }
    // Two empty sets agree as well, so this makes sure that more than a tenth of the trials
    // compared visible pixels.
    EXPECT_GT(visibleLines, 2000);
}

// Differs from black and from the background, so a pixel that no drawing reached can be told from
// a filled or framed one.
constexpr QRgb untouched = qRgb(1, 2, 3);

// A 20 x 10 picture in a colour of its own, with the usual background as the
// colour clDefault stands for.
class PlotCanvasTest : public ::testing::Test {
protected:
    PlotCanvasTest() { canvas = freshCanvas(); }

    // The order of the calls matters. The pixels are made while the default colour is untouched
    // and keep it; the later change affects only what clDefault paints from then on. It is static
    // and returns a new canvas, so a test can compare two.
    static std::unique_ptr<testing_support::ShownCanvas> freshCanvas()
    {
        auto fresh = std::make_unique<testing_support::ShownCanvas>();
        fresh->setDefaultColor(untouched);
        fresh->resize(QSize(20, 10));
        fresh->LineTo(0, 0); // the first drawing, though empty, makes the pixels
        fresh->setDefaultColor(background);
        return fresh;
    }
    QImage image() const { return canvas->pictureOfRecord().image(); }

    std::unique_ptr<testing_support::ShownCanvas> canvas;
};

TEST_F(PlotCanvasTest, RectangleFillsWithTheBrushAndFramesItsOutermostPixels)
{
    canvas->Brush.Color = Unit1::clDefault;
    canvas->Rectangle(2, 1, 8, 6); // covers x 2..7, y 1..5
    for (int y = 0; y < image().height(); ++y) {
        for (int x = 0; x < image().width(); ++x) {
            const bool inside = x >= 2 && x <= 7 && y >= 1 && y <= 5;
            const bool edge = inside && (x == 2 || x == 7 || y == 1 || y == 5);
            const QRgb expected = edge ? black : inside ? background : untouched;
            EXPECT_EQ(image().pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(PlotCanvasTest, RectangleBeyondThePictureFillsItAllWithNoFrameInSight)
{
    // Read from the low byte up this is red 0x12, green 0x34 and blue 0x56, the order qRgb takes
    // below.
    canvas->Brush.Color = 0x00563412; // 0x00BBGGRR
    // The rectangle is wider than a 32-bit difference can hold, and its rows run from -5 to 49
    // around a picture of 10, so all four sides fall outside.
    canvas->Rectangle(std::numeric_limits<std::int32_t>::min(), -5, std::numeric_limits<std::int32_t>::max(), 50);
    for (int y = 0; y < image().height(); ++y)
        for (int x = 0; x < image().width(); ++x)
            ASSERT_EQ(image().pixel(x, y), qRgb(0x12, 0x34, 0x56)) << x << "," << y;
}

TEST_F(PlotCanvasTest, RectangleOverTheWholePictureFramesItsEdges)
{
    // The far bounds are exclusive: 20 and 10 put the frame on column 19 and row 9. The brush is
    // left as it starts and must fill with the default colour.
    canvas->Rectangle(0, 0, 20, 10);
    EXPECT_EQ(image().pixel(0, 0), black);
    EXPECT_EQ(image().pixel(19, 9), black);
    EXPECT_EQ(image().pixel(19, 5), black);
    EXPECT_EQ(image().pixel(10, 9), black);
    EXPECT_EQ(image().pixel(1, 1), background);
    EXPECT_EQ(image().pixel(18, 8), background);
}

TEST_F(PlotCanvasTest, RectangleWithSwappedCornersIsTheSameAndAnEmptyOneDrawsNothing)
{
    canvas->Rectangle(8, 6, 2, 1);
    auto straight = freshCanvas();
    straight->Rectangle(2, 1, 8, 6);
    EXPECT_EQ(image(), straight->pictureOfRecord().image());

    auto empty = freshCanvas();
    const QImage before = empty->pictureOfRecord().image();
    // No width here and no height in the next call: neither may leave even a frame line.
    empty->Rectangle(4, 4, 4, 9);
    empty->Rectangle(4, 4, 9, 4);
    EXPECT_EQ(empty->pictureOfRecord().image(), before);
}

TEST_F(PlotCanvasTest, LinesJoinWithoutGapsAndLeaveOutOnlyTheLastEnd)
{
    // Each LineTo starts where the last one ended and draws the corner that the last one left out.
    canvas->MoveTo(1, 1);
    canvas->LineTo(6, 1);
    canvas->LineTo(6, 6);
    canvas->LineTo(1, 6);
    std::set<Pixel> expected;
    for (int x = 1; x <= 6; ++x)
        expected.insert({x, 1});
    for (int y = 1; y <= 6; ++y)
        expected.insert({6, y});
    // Starts at 2, because (1, 6) ends the last line and no further line draws it.
    for (int x = 2; x <= 6; ++x)
        expected.insert({x, 6});
    EXPECT_EQ(blackPixels(image()), expected);
}

TEST_F(PlotCanvasTest, MoveToDrawsNothingAndLinesFarOutsideLeaveThePictureAlone)
{
    const QImage before = image().copy();
    canvas->MoveTo(5, 5);
    canvas->MoveTo(-2000000000, -2000000000);
    // The line crosses every column of the picture, but its y stays near -2000000000. Clipping has
    // to reject it without overflowing.
    canvas->LineTo(2000000000, -1999999990);
    EXPECT_EQ(image(), before);
}

TEST_F(PlotCanvasTest, DrawingDoesNotTouchACopyTakenBefore)
{
    // QImage shares its pixels between copies, so a canvas that drew into shared pixels would
    // change this one too.
    const QImage copy = image();
    canvas->MoveTo(0, 0);
    canvas->LineTo(10, 5);
    EXPECT_EQ(copy.pixel(0, 0), untouched);
    EXPECT_EQ(image().pixel(0, 0), black);
}

// New parts show the colour of the picture's blank parts: the colour it was
// last cleared to as a whole.
TEST_F(PlotCanvasTest, ResizingKeepsThePictureWhereItIsAndFillsNewPartsWithTheBlankColour)
{
    canvas->MoveTo(0, 0);
    canvas->LineTo(19, 9);
    const QImage drawn = image().copy();
    canvas->resize(QSize(30, 12));
    EXPECT_EQ(image().copy(0, 0, 20, 10), drawn);
    EXPECT_EQ(image().pixel(25, 5), untouched);
    EXPECT_EQ(image().pixel(5, 11), untouched);
    canvas->resize(QSize(8, 4));
    EXPECT_EQ(image(), drawn.copy(0, 0, 8, 4));
    // This covers the whole 8 x 4 picture, so its fill becomes the blank colour: the next growth
    // shows background where the earlier one showed untouched.
    canvas->Rectangle(0, 0, 8, 4);
    canvas->resize(QSize(40, 12));
    EXPECT_EQ(image().pixel(35, 5), background);
}

TEST(PlotCanvasBeforeDrawing, ShowsTheDefaultColourAtEverySize)
{
    testing_support::ShownCanvas canvas;
    canvas.setDefaultColor(background);
    canvas.resize(QSize(6, 4));
    canvas.resize(QSize(9, 5));
    QImage blank(9, 5, QImage::Format_RGB32);
    blank.fill(background);
    EXPECT_EQ(canvas.pictureOfRecord().image(), blank);
    canvas.Rectangle(0, 0, 9, 5);
    EXPECT_EQ(canvas.pictureOfRecord().image().pixel(4, 2), background);
    EXPECT_EQ(canvas.pictureOfRecord().image().pixel(8, 4), black);
}

// What the screen is told after each drawing: every pixel whose colour
// changed, within the cells of the ink before and after, in few rectangles.
class PlotCanvasChanges : public ::testing::Test {
protected:
    // Draws the frame and takes its changes before the test begins, so the first region a test
    // takes holds only its own drawing, measured against the framed picture in before.
    PlotCanvasChanges()
    {
        canvas.setDefaultColor(background);
        canvas.resize(QSize(200, 130));
        canvas.Rectangle(0, 0, 200, 130);
        canvas.takeShownChanges();
        before = canvas.pictureOfRecord().image();
    }
    // Checks the region against the pixels that differ since the last call, allowing cells with
    // ink in either picture, because erased ink needs repainting too. Then the current picture
    // becomes the base for the next call, so each call covers one step.
    QRegion takeAndCheckChanges()
    {
        const QImage now = canvas.pictureOfRecord().image();
        const QRegion changes = canvas.takeShownChanges();
        expectBoxesAround(changes, testing_support::differingPixels(before, now),
                          testing_support::inkOf(before, background) + testing_support::inkOf(now, background));
        before = now;
        return changes;
    }
    static void expectBoxesAround(const QRegion &changes, const QRegion &differing, const QRegion &ink)
    {
        // The helper answers with text, empty when the region fits, so a failure prints what was
        // wrong.
        EXPECT_EQ(testing_support::boxesAroundChanges(changes, differing, ink).toStdString(), "");
    }
    // The rectangle covers the whole picture and so wipes the previous line before the new one is
    // drawn.
    void drawFrameAndLine(QPoint from, QPoint to)
    {
        canvas.Rectangle(0, 0, 200, 130);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
    }
    testing_support::ShownCanvas canvas;
    QImage before;
};

TEST_F(PlotCanvasChanges, AreTheCellsOfWhatWasDrawnOnceUntilTaken)
{
    canvas.MoveTo(3, 2);
    canvas.LineTo(9, 4);
    canvas.MoveTo(-10, -10);
    canvas.LineTo(-20, -20); // invisible: no change
    // Cells are 32 pixels square: the short line lies wholly in the first one, and that whole cell
    // is reported.
    EXPECT_EQ(takeAndCheckChanges(), QRegion(0, 0, 32, 32));
    EXPECT_TRUE(takeAndCheckChanges().isEmpty());
    canvas.MoveTo(60, 70);
    canvas.LineTo(70, 70); // across two cells: one run
    // Pixels 60 to 69 on row 70 touch the cells starting at x 32 and x 64 in the row of cells at y
    // 64, which join into one rectangle 64 wide.
    EXPECT_EQ(takeAndCheckChanges(), QRegion(32, 64, 64, 32));
}

TEST_F(PlotCanvasChanges, TheFrameOnABlankPictureIsTheCellsAlongItsSides)
{
    testing_support::ShownCanvas fresh;
    fresh.setDefaultColor(background);
    fresh.resize(QSize(200, 130));
    // Drops what setting up the canvas may have reported, so that only the frame is measured.
    fresh.takeShownChanges();
    fresh.Rectangle(0, 0, 200, 130);
    // The full area less its inside leaves a ring one pixel wide. It serves as both the changed
    // pixels and the ink, since the picture was blank before.
    const QRegion frame = QRegion(0, 0, 200, 130).subtracted(QRegion(1, 1, 198, 128));
    const QRegion changes = fresh.takeShownChanges();
    expectBoxesAround(changes, frame, frame);
    // The cells in the middle, away from the sides, are not repainted.
    EXPECT_FALSE(changes.intersects(QRect(40, 40, 110, 50)));
}

TEST_F(PlotCanvasChanges, TheSameDrawingAgainChangesNothing)
{
    drawFrameAndLine({70, 70}, {150, 100});
    EXPECT_FALSE(takeAndCheckChanges().isEmpty());
    // Each round wipes the picture and draws it again, so the region is empty only if the end
    // result is compared with what was last taken.
    for (int again = 0; again < 3; ++again) {
        drawFrameAndLine({70, 70}, {150, 100});
        EXPECT_TRUE(takeAndCheckChanges().isEmpty());
    }
    // Another line: the cells of the old one and the new one, and the frame's.
    drawFrameAndLine({70, 72}, {150, 102});
    EXPECT_FALSE(takeAndCheckChanges().intersects(QRect(40, 40, 20, 20)));
    // Two clears before the changes are taken: the same picture in the end.
    canvas.Rectangle(0, 0, 200, 130);
    drawFrameAndLine({70, 72}, {150, 102});
    EXPECT_TRUE(takeAndCheckChanges().isEmpty());
}

TEST_F(PlotCanvasChanges, APartlyCoveringRectangleChangesWhatItCovers)
{
    canvas.MoveTo(10, 100);
    canvas.LineTo(190, 100);
    takeAndCheckChanges();
    canvas.Brush.Color = Unit1::clDefault;
    // Covers x 50 to 119 and y 90 to 109. The line on row 100 vanishes between the sides, while
    // its pixels at x 50 and 119 stay black as part of the frame.
    canvas.Rectangle(50, 90, 120, 110); // over the line, with a frame
    takeAndCheckChanges();
}

// All of it is repainted, the few pixels of the frame that stay black too.
TEST_F(PlotCanvasChanges, ANewBlankColourRepaintsEverything)
{
    canvas.setDefaultColor(qRgb(0x30, 0x60, 0x90));
    drawFrameAndLine({70, 70}, {150, 100});
    // The region is taken directly, because takeAndCheckChanges measures ink against the constant
    // background, which is no longer the blank colour.
    EXPECT_EQ(canvas.takeShownChanges(), QRegion(0, 0, 200, 130));
}

// A zigzag across the whole area, then another: still few rectangles.
TEST_F(PlotCanvasChanges, ManyCellsComeAsFewRectangles)
{
    // The third round returns to the first drawing, so after a round with other ink the old cells
    // must be reported again.
    for (int shift : {0, 3, 0}) {
        canvas.Rectangle(0, 0, 200, 130);
        canvas.MoveTo(0, 5 + shift);
        for (int x = 0; x < 200; x += 7)
            canvas.LineTo(x, (x / 7) % 2 ? 120 - shift : 5 + shift);
        takeAndCheckChanges();
    }
}

// What was cut off by a shrink shows blank once grown again, and the next
// drawing there is repainted, not taken for what the screen still shows.
TEST_F(PlotCanvasChanges, DrawingAgainAfterAShrinkAndAGrowthRepaintsWhatWasCut)
{
    // The sizes cut in both directions, in height alone, down to one pixel and down to nothing.
    // All of them cut off the two points checked at the end.
    for (const QSize small : {QSize(50, 40), QSize(200, 1), QSize(1, 1), QSize(0, 0), QSize(200, 20)}) {
        SCOPED_TRACE(small.width() * 1000 + small.height());
        drawFrameAndLine({10, 100}, {190, 60});
        takeAndCheckChanges();
        canvas.resize(small);
        // Taking the changes after each resize stands for a screen that has repainted, so the last
        // region must come from the new drawing alone.
        canvas.takeShownChanges();
        canvas.resize(QSize(200, 130));
        canvas.takeShownChanges();
        // What the screen shows now: the picture, cut and grown.
        before = canvas.pictureOfRecord().image();
        drawFrameAndLine({10, 100}, {190, 60});
        const QRegion changes = takeAndCheckChanges();
        // The line passes close to this point, at about y 69 for x 150, so its cell holds new ink;
        // the next point is the frame's far corner.
        EXPECT_TRUE(changes.contains(QPoint(150, 70)));
        EXPECT_TRUE(changes.contains(QPoint(199, 129)));
    }
}

TEST_F(PlotCanvasChanges, ShrinkingForgetsWhatIsOutsideSoGrowingShowsItBlank)
{
    canvas.MoveTo(0, 100);
    canvas.LineTo(199, 100);
    // Keeps columns 0 to 99. The line's pixels from 100 on are lost for good, and growing back
    // must not bring them out again.
    canvas.resize(QSize(100, 130));
    canvas.resize(QSize(200, 130));
    EXPECT_EQ(canvas.pictureOfRecord().pixel(99, 100), black);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(100, 100), background);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(150, 100), background);
}

// An area far beyond any screen: what is drawn costs memory in proportion to
// the drawing, never to the area.
TEST(PlotCanvasHuge, DrawingOnTheLargestAreaKeepsOnlyTheInk)
{
    // At four bytes a pixel, a full image of this side would take about 4 GiB.
    constexpr int side = 32767;
    testing_support::ShownCanvas canvas;
    canvas.setDefaultColor(background);
    canvas.resize(QSize(side, side));
    // The second round repeats the first, so tiles that piled up with each drawing would count
    // against the limit below.
    for (int click = 0; click < 2; ++click) {
        canvas.Rectangle(0, 0, side, side);
        canvas.MoveTo(100, 100);
        canvas.LineTo(30000, 20000);
    }
    // The frame's tiles along four edges and the line's: a few thousand tiles.
    constexpr std::size_t tileBytes = 64 * 64 * 4;
    // One edge crosses 512 tiles of 64 pixels, which gives 4 * 512 for the frame. The line crosses
    // about 470 columns and 310 rows of tiles, within the 2 * 512 allowed. Together that is 3072
    // tiles of 16384 bytes, or 48 MiB.
    EXPECT_LE(canvas.pictureOfRecord().pixelBytes(), (4 * 512 + 2 * 512) * tileBytes);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(0, 16000), black);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(side - 1, side - 1), black);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(16000, 16000), background);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(100, 100), black);
    // The midpoint of the line from (100, 100) to (30000, 20000), far from both ends.
    EXPECT_EQ(canvas.pictureOfRecord().pixel(15050, 10050), black);
    // Growing by one pixel copies nothing.
    canvas.resize(QSize(side, side + 1));
    // The added row is blank, and the frame's old bottom row stays where it was drawn, one row
    // above.
    EXPECT_EQ(canvas.pictureOfRecord().pixel(0, side), background);
    EXPECT_EQ(canvas.pictureOfRecord().pixel(0, side - 1), black);
}

} // namespace
