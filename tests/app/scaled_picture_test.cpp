// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture kept at a screen's device pixel ratio: the same calls, drawn
// with more device pixels per logical pixel and lines one logical pixel
// thick; and the picture made at a new ratio from the drawing record.
#include "support/shown_canvas.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr QRgb background = qRgb(0xef, 0xef, 0xef);
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(0xff, 0, 0);

QImage plain(const QImage &image)
{
    QImage copy = image;
    copy.setDevicePixelRatio(1);
    return copy;
}

// Lines and frames are one logical pixel thick: the ratio rounded, at least
// one device pixel.
int penWidthAt(double ratio)
{
    return std::max(1, int(std::lround(ratio)));
}

// The plotter's canvas with its shown picture at `ratio` from the start, so
// that every call draws on that picture itself.
class CanvasAt : public testing_support::ShownCanvas {
public:
    explicit CanvasAt(double ratio = 1.0) : ShownCanvas(ratio), ratio_(ratio) { pictureAt(ratio); }
    QImage snapshot()
    {
        QImage image = pictureAt(ratio_).image();
        image.setDevicePixelRatio(ratio_);
        return image;
    }
    QSize pixelSize() { return pictureAt(ratio_).size(); }
    QRgb pixel(int x, int y) { return pictureAt(ratio_).pixel(x, y); }

private:
    double ratio_;
};

// Axis-aligned drawing at a whole number of pixels per pixel is exactly the
// picture of one pixel per pixel made larger.
class WholeScale : public ::testing::TestWithParam<int> {};

TEST_P(WholeScale, AxisAlignedDrawingIsThePictureMadeLarger)
{
    const int scale = GetParam();
    CanvasAt fine(scale), coarse;
    for (CanvasAt *canvas : {&fine, &coarse}) {
        canvas->setDefaultColor(background);
        canvas->resize(QSize(90, 70));
        canvas->Rectangle(0, 0, 90, 70);
        canvas->Brush.Color = 0x0000ff; // red, as 0x00BBGGRR
        canvas->Rectangle(10, 5, 30, 25);
        canvas->Rectangle(-20, 40, 200, 80); // beyond three edges
        canvas->MoveTo(5, 30);
        canvas->LineTo(80, 30);
        canvas->LineTo(80, 3);
        canvas->LineTo(40, 3);
        canvas->LineTo(40, 60);
    }
    const QImage coarseImage = coarse.snapshot();
    const QImage expected =
        coarseImage.scaled(coarseImage.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage image = fine.snapshot();
    EXPECT_EQ(image.devicePixelRatio(), scale);
    EXPECT_EQ(fine.pixelSize(), QSize(90, 70) * scale);
    EXPECT_EQ(plain(image), expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, WholeScale, ::testing::Values(2, 3));

// A line of any slope covers, in every column (or row, when steeper than
// diagonal) it crosses, one run of exactly the pen's width: never the 1, 2,
// 1, 2 of a one-pixel line made 1.5 times larger.
class AnyScale : public ::testing::TestWithParam<double> {};

TEST_P(AnyScale, EveryLineIsThePensWidthAcrossItsDirection)
{
    const double scale = GetParam();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(3, 56);
    for (int trial = 0; trial < 300; ++trial) {
        const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
        if (x0 == x1 && y0 == y1)
            continue;
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        CanvasAt canvas(scale);
        canvas.setDefaultColor(background);
        canvas.resize(QSize(60, 60));
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        const QImage image = canvas.snapshot();
        const int pen = penWidthAt(scale);

        // Where it runs, through the pixels' centres.
        const double fx0 = (x0 + 0.5) * scale, fy0 = (y0 + 0.5) * scale;
        const double fx1 = (x1 + 0.5) * scale, fy1 = (y1 + 0.5) * scale;
        // Across its direction, in each column (or row) it crosses: one run
        // of the pen's width, near the true line; as many columns as it is
        // long. Where rounding makes a near-diagonal line steeper the other
        // way, a column may hold one pixel more.
        const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
        const bool nearDiagonal = std::abs(std::abs(x1 - x0) - std::abs(y1 - y0)) <= 1;
        const auto evenAcross = [&]() -> testing::AssertionResult {
            const int lanes = xMajor ? image.width() : image.height();
            const int across = xMajor ? image.height() : image.width();
            int crossed = 0;
            for (int lane = 0; lane < lanes; ++lane) {
                int count = 0, first = -1, last = -1;
                for (int a = 0; a < across; ++a) {
                    if ((xMajor ? image.pixel(lane, a) : image.pixel(a, lane)) == black) {
                        ++count;
                        first = first < 0 ? a : first;
                        last = a;
                    }
                }
                if (count == 0)
                    continue;
                ++crossed;
                if ((count != pen && !(nearDiagonal && count == pen + 1)) || last - first + 1 != count)
                    return testing::AssertionFailure() << count << " pixels from " << first << " at " << lane;
                // The ends snap to whole pixels: by up to half a pixel
                // across, and along by up to half of a pen's width less one
                // and half a pixel more; the walk adds half a pixel.
                const double t = xMajor ? (lane + 0.5 - fx0) / (fx1 - fx0) : (lane + 0.5 - fy0) / (fy1 - fy0);
                const double centre = xMajor ? fy0 + t * (fy1 - fy0) : fx0 + t * (fx1 - fx0);
                if (std::abs((first + last + 1) / 2.0 - centre) > 1.5 + (pen - 1) / 2.0)
                    return testing::AssertionFailure() << "off the line at " << lane;
            }
            if (std::abs(crossed - std::abs(xMajor ? fx1 - fx0 : fy1 - fy0)) > 1.0)
                return testing::AssertionFailure() << crossed << " lanes crossed";
            return testing::AssertionSuccess();
        };
        EXPECT_TRUE(evenAcross());
        // The end is left out: the pixel at its centre stays blank.
        EXPECT_EQ(image.pixel(int(fx1), int(fy1)), background);
    }
}

TEST_P(AnyScale, TheFrameIsAsThickAsTheCurveOnEverySide)
{
    const double scale = GetParam();
    CanvasAt canvas(scale);
    canvas.setDefaultColor(background);
    canvas.resize(QSize(41, 23));
    canvas.Rectangle(0, 0, 41, 23);
    const QImage image = canvas.snapshot();
    const int pen = penWidthAt(scale);
    ASSERT_EQ(image.size(), QSize(int(std::floor(41 * scale + 0.5)), int(std::floor(23 * scale + 0.5))));
    const auto countFrom = [&](int fromX, int fromY, int stepX, int stepY) {
        int count = 0;
        for (int x = fromX, y = fromY; image.valid(x, y) && image.pixel(x, y) == black; x += stepX, y += stepY)
            ++count;
        return count;
    };
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int y = pen; y <= bottom - pen; ++y) {
        ASSERT_EQ(countFrom(0, y, 1, 0), pen) << y;
        ASSERT_EQ(countFrom(right, y, -1, 0), pen) << y;
    }
    for (int x = pen; x <= right - pen; ++x) {
        ASSERT_EQ(countFrom(x, 0, 0, 1), pen) << x;
        ASSERT_EQ(countFrom(x, bottom, 0, -1), pen) << x;
    }
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), background);
}

TEST_P(AnyScale, ARectangleBeyondThePictureShowsNoFrame)
{
    CanvasAt canvas(GetParam());
    canvas.setDefaultColor(background);
    canvas.resize(QSize(30, 20));
    canvas.Brush.Color = 0x0000ff;
    canvas.Rectangle(-5, -5, 40, 40);
    const QImage image = canvas.snapshot();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), red) << x << "," << y;
}

// Ends anywhere in the 32-bit range, scaled beyond it: only the pixels near
// the true line are drawn, and nothing overflows (the sanitizers' build).
TEST_P(AnyScale, LinesFromTheEndsOfTheRangeDrawOnlyNearTheirTrueLine)
{
    const double scale = GetParam();
    std::mt19937 random(13);
    const std::int32_t extremes[] = {std::numeric_limits<std::int32_t>::min(), -1000000007, -70000, -1, 0, 20,
                                     39, 40, 70000, 999999937, std::numeric_limits<std::int32_t>::max()};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(extremes) - 1);
    std::uniform_int_distribution<int> near(-10, 50);
    int inked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::int32_t c[4];
        for (std::int32_t &v : c)
            v = trial % 2 ? extremes[pick(random)] : near(random);
        c[trial % 4] = extremes[pick(random)];
        CanvasAt canvas(scale);
        canvas.setDefaultColor(background);
        canvas.resize(QSize(40, 30));
        canvas.MoveTo(c[0], c[1]);
        canvas.LineTo(c[2], c[3]);
        const QImage image = canvas.snapshot();
        const double x0 = (c[0] + 0.5) * scale, y0 = (c[1] + 0.5) * scale;
        const double dx = (double(c[2]) - c[0]) * scale, dy = (double(c[3]) - c[1]) * scale;
        const double length = std::hypot(dx, dy);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != black)
                    continue;
                ++inked;
                const double distance = std::abs((x + 0.5 - x0) * dy - (y + 0.5 - y0) * dx) / length;
                ASSERT_LE(distance, penWidthAt(scale) / 2.0 + 1.5)
                    << c[0] << "," << c[1] << " -> " << c[2] << "," << c[3] << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(inked, 1000);
}

INSTANTIATE_TEST_SUITE_P(Scales, AnyScale, ::testing::Values(1.25, 1.5, 1.75, 2.0, 2.5, 3.0));

// The picture made at a new ratio from the record, and kept up to date from
// then on, is the picture that got the same calls itself, and reports every
// pixel it changed.
struct FollowCase {
    const char *name;
    double scale;
    bool followEveryCall;
};

class FollowingPicture : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowingPicture, IsThePictureThatGotTheCallsItself)
{
    const FollowCase &c = GetParam();
    testing_support::ShownCanvas drawn;
    CanvasAt itself(c.scale);
    QImage shown(0, 0, QImage::Format_RGB32);
    QRegion reported;
    // What no resize laid bare since the last check (a window repaints the rest itself).
    QRect kept(0, 0, 1 << 20, 1 << 20);
    // As a window's paint at that ratio does: the first one makes the picture.
    const auto follow = [&] {
        drawn.pictureAt(c.scale);
        reported += drawn.takeShownChanges();
    };
    const auto both = [&](const std::function<void(testing_support::ShownCanvas &)> &call) {
        call(drawn);
        call(itself);
        if (c.followEveryCall)
            follow();
    };
    // Every pixel that differs from what was last checked lies in the region reported since.
    const auto check = [&](const char *after) {
        follow();
        const QImage image = drawn.pictureAt(c.scale).image();
        ASSERT_EQ(image, plain(itself.snapshot())) << after;
        if (shown.size() == image.size()) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QPoint place(int(x / c.scale), int(y / c.scale));
                    if (image.pixel(x, y) != shown.pixel(x, y) && kept.contains(place)) {
                        ASSERT_TRUE(reported.contains(place)) << after << ": " << x << "," << y;
                    }
                }
            }
        }
        shown = image;
        reported = QRegion();
        kept = QRect(QPoint(0, 0), drawn.size());
    };
    const auto curve = [](testing_support::ShownCanvas &canvas, int shift) {
        canvas.MoveTo(5, 60 + shift);
        for (int x = 10; x < 300; x += 7)
            canvas.LineTo(x, 60 + shift + (x % 3) * 9 - (x % 5) * 4);
    };

    both([](testing_support::ShownCanvas &canvas) { canvas.setDefaultColor(background); });
    both([](testing_support::ShownCanvas &canvas) { canvas.resize(QSize(200, 130)); });
    both([](testing_support::ShownCanvas &canvas) { canvas.Rectangle(0, 0, 200, 130); });
    both([&](testing_support::ShownCanvas &canvas) { curve(canvas, 0); });
    check("a first drawing");
    // Shrunk, grown again and drawn on: the part beyond the smallest size forgets its ink.
    for (const QSize size : {QSize(120, 100), QSize(180, 120), QSize(150, 125), QSize(200, 130)}) {
        both([size](testing_support::ShownCanvas &canvas) { canvas.resize(size); });
        kept &= QRect(QPoint(0, 0), size);
    }
    both([](testing_support::ShownCanvas &canvas) {
        canvas.setPenColor(red);
        canvas.Brush.Color = 0x0000ff;
        canvas.Rectangle(140, 20, 190, 60);
        canvas.setPenColor(black);
    });
    both([&](testing_support::ShownCanvas &canvas) { curve(canvas, 30); });
    check("resizes and more drawing");
    // Cleared as a whole in another colour, the record starts over.
    both([](testing_support::ShownCanvas &canvas) {
        canvas.Brush.Color = Unit1::clDefault;
        canvas.setDefaultColor(qRgb(0x30, 0x60, 0x90));
        canvas.Rectangle(0, 0, 200, 130);
    });
    check("a clear in a new colour");
    both([&](testing_support::ShownCanvas &canvas) { curve(canvas, -20); });
    both([](testing_support::ShownCanvas &canvas) { canvas.resize(QSize(230, 150)); });
    kept &= QRect(0, 0, 200, 130);
    check("a new curve and a growth");
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowingPicture,
                         ::testing::Values(FollowCase{"twiceMadeAtTheEnd", 2.0, false},
                                           FollowCase{"twiceMadeAtTheStart", 2.0, true},
                                           FollowCase{"oneAndAHalfMadeAtTheEnd", 1.5, false},
                                           FollowCase{"oneAndAHalfMadeAtTheStart", 1.5, true},
                                           FollowCase{"halfMadeAtTheEnd", 0.5, false},
                                           FollowCase{"onePixelPerPixel", 1.0, false}),
                         testing_support::CaseName{});

// Made after a run of resizes, the picture still forgets what lay beyond the
// smallest of them.
TEST(FollowingPicture, ForgetsWhatTheSmallestOfSeveralResizesCut)
{
    testing_support::ShownCanvas canvas;
    canvas.setDefaultColor(background);
    canvas.resize(QSize(200, 130));
    canvas.MoveTo(0, 100);
    canvas.LineTo(199, 100);
    canvas.resize(QSize(180, 130));
    canvas.resize(QSize(100, 130));
    canvas.resize(QSize(200, 130));
    EXPECT_EQ(canvas.pictureOfRecord().pixel(150, 100), background);
    const TiledPicture &finer = canvas.pictureAt(2);
    EXPECT_EQ(finer.pixel(300, 200), background);
    EXPECT_EQ(finer.pixel(198, 200), black);
}

// Lines just beyond the area at a fractional ratio, where a pen's rounding
// reaches the last device pixel: drawn nowhere, whether the picture is made
// from the record or drawn directly.
TEST(FollowingPicture, ShowsNothingOfALineJustBeyondTheArea)
{
    testing_support::ShownCanvas direct, made;
    direct.pictureAt(1.5);
    for (testing_support::ShownCanvas *canvas : {&direct, &made}) {
        canvas->setDefaultColor(background);
        canvas->resize(QSize(201, 131));
        // Cleared with no frame in sight.
        canvas->setPenColor(background);
        canvas->Rectangle(0, 0, 201, 131);
        canvas->setPenColor(black);
        canvas->MoveTo(201, 10);
        canvas->LineTo(201, 100);
        canvas->MoveTo(10, 131);
        canvas->LineTo(150, 131);
    }
    const QImage image = direct.pictureAt(1.5).image();
    EXPECT_EQ(image, made.pictureAt(1.5).image());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), background) << x << "," << y;
}

// The record holds only what the picture can show: a window too small to
// show anything draws click after click, and the record stays empty.
TEST(DrawingRecord, StaysEmptyWhileTheAreaIsEmpty)
{
    testing_support::ShownCanvas canvas;
    canvas.setDefaultColor(background);
    canvas.resize(QSize(300, 0));
    for (int click = 0; click < 100; ++click) {
        canvas.Rectangle(0, 0, 300, 0);
        canvas.MoveTo(5, 5);
        for (int x = 10; x < 300; x += 7)
            canvas.LineTo(x, (x % 3) * 9);
    }
    EXPECT_TRUE(canvas.record().steps().empty());
    canvas.resize(QSize(300, 200));
    EXPECT_TRUE(canvas.record().steps().empty());
    // Nor a line beyond an edge; the clear and the line across are kept.
    canvas.Rectangle(0, 0, 300, 200);
    canvas.MoveTo(-10, 50);
    canvas.LineTo(-50, 90);
    canvas.MoveTo(10, 250);
    canvas.LineTo(90, 2000);
    canvas.MoveTo(-10, 50);
    canvas.LineTo(400, 50);
    EXPECT_EQ(canvas.record().steps().size(), 2u);
}

} // namespace
