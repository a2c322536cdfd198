// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The SVG draws what the picture shows: rendered by librsvg at one pixel per
// pixel, every inked pixel of the picture lies within a pixel of an inked
// pixel of the rendering, and the other way round; and the document stays
// small whatever was drawn.
#include "picture/svg_document.h"

#include "plot/errors.h"
#include "plot/unit1.h"

#include "support/ink_nearby.h"
#include "support/picture_area.h"
#include "support/point_texts.h"
#include "support/table_cases.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr QRgb background = qRgb(0xef, 0xef, 0xef);

using Area = testing_support::PictureArea;
using testing_support::strays;

// The plot command's drawing; a range error part way leaves what it drew.
void plot(Area &area, const std::string &count, const std::string &coordinates)
{
    try {
        Unit1::Button1Click(area, count, coordinates);
    } catch (const Unit1::Exception &) {
    }
}

struct SvgCase {
    const char *name;
    std::function<void(Area &)> draw;
    friend void PrintTo(const SvgCase &c, std::ostream *out) { *out << c.name; }
};

class SvgDocument : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgDocument, DrawsWhatThePictureShows)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (renderer.isEmpty())
        GTEST_SKIP() << "rsvg-convert (Debian's librsvg2-bin) is not installed";
    Area area(QSize(770, 504));
    GetParam().draw(area);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile svg(folder.filePath(QStringLiteral("picture.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    const QByteArray document = svgDocumentOf(area.canvas.record());
    svg.write(document);
    svg.close();
    const QString rendered = folder.filePath(QStringLiteral("rendered.png"));
    QProcess rsvg;
    rsvg.start(renderer, {QStringLiteral("--background-color=white"), QStringLiteral("-o"), rendered, svg.fileName()});
    ASSERT_TRUE(rsvg.waitForFinished(60000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    const QImage fromSvg = QImage(rendered).convertToFormat(QImage::Format_RGB32);
    const QImage picture = area.canvas.pictureOfRecord().image();
    ASSERT_EQ(fromSvg.size(), picture.size());
    EXPECT_EQ(strays(picture, fromSvg, background), 0);
    EXPECT_EQ(strays(fromSvg, picture, background), 0);
    // Bounded by what the picture shows.
    EXPECT_LT(document.size(), 100'000);
}

const std::string zigzag = testing_support::pointListText(
    Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [](int p) { return p % 2 ? 12 : 88; });

INSTANTIATE_TEST_SUITE_P(
    Drawings, SvgDocument,
    ::testing::Values(
        SvgCase{"workedExample",
                [](Area &area) {
                    plot(area, testing_support::workedCount.toStdString(),
                         testing_support::workedCoordinates.toStdString());
                }},
        SvgCase{"zigzag", [](Area &area) { plot(area, "30", zigzag); }},
        // Stopped by a range error mid-curve, its last pieces far outside.
        SvgCase{"stoppedFarOutside",
                [](Area &area) { plot(area, "5", "10, 10, 40, 60, 80, 60, 110, 10, 500000000, 10"); }},
        // As a control-point polygon's side to a point at the end of the range.
        SvgCase{"lineToTheEndOfTheRange",
                [](Area &area) {
                    plot(area, testing_support::workedCount.toStdString(),
                         testing_support::workedCoordinates.toStdString());
                    area.canvas.MoveTo(100, 100);
                    area.canvas.LineTo(2'000'000'000, 2'000'000);
                    area.canvas.LineTo(-2'000'000'000, -1'900'000);
                }},
        // Shrunk and grown again: what the smaller size cut stays blank.
        SvgCase{"afterResizes",
                [](Area &area) {
                    plot(area, "30", zigzag);
                    area.canvas.resize(QSize(400, 300));
                    area.canvas.resize(QSize(770, 504));
                }},
        // Many clicks on an area with no height, then one that shows.
        SvgCase{"afterClicksOnNoArea", [](Area &area) {
                    area.canvas.resize(QSize(770, 0));
                    for (int click = 0; click < 500; ++click)
                        plot(area, "30", zigzag);
                    area.canvas.resize(QSize(770, 504));
                }}),
    testing_support::CaseName{});

} // namespace
