// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The PDF draws what the picture shows: one page of the picture's size in
// points (in larger or smaller units where readers would not take that
// many), rendered by poppler's pdftoppm at one pixel per pixel, every inked pixel of the picture within a pixel of an inked pixel
// of the rendering, and the other way round; and the document stays small
// whatever was drawn.
#include "picture/pdf_document.h"

#include "plot/errors.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/ink_nearby.h"
#include "support/picture_area.h"
#include "support/point_texts.h"
#include "support/table_cases.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr QRgb background = qRgb(0xef, 0xef, 0xef);
// Poppler smooths edges: less than an eighth of the way from the blank
// colour is its fringe, not ink.
constexpr int fringe = 0x20;

using Area = testing_support::PictureArea;
using testing_support::strays;

void plot(Area &area, const std::string &count, const std::string &coordinates,
          const Unit1::CurveOptions &options = {})
{
    // A range error part way leaves what was drawn.
    Unit1::plotCurve(area, {count, coordinates}, options);
}

// The page's /UserUnit, in points; 1 where it has none.
double userUnitOf(const QByteArray &document)
{
    const qsizetype at = document.indexOf("/UserUnit ");
    if (at < 0)
        return 1;
    return document.mid(at + 10, document.indexOf('\n', at) - at - 10).toDouble();
}

// The page's box, [0 0 width height], in its units.
QSizeF mediaBoxOf(const QByteArray &document)
{
    const qsizetype at = document.indexOf("/MediaBox [0 0 ");
    const QList<QByteArray> sides = document.mid(at + 15, document.indexOf(']', at) - at - 15).split(' ');
    return sides.size() == 2 ? QSizeF(sides[0].toDouble(), sides[1].toDouble()) : QSizeF();
}

// The page rendered at one pixel per pixel of the picture, on white as a
// reader shows it: at 72 dots per inch for a page in points, as poppler
// reads the page's box in points whatever its /UserUnit.
QImage rendered(const QByteArray &document, QString &problem)
{
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir folder;
    QFile pdf(folder.filePath(QStringLiteral("picture.pdf")));
    if (!folder.isValid() || !pdf.open(QIODevice::WriteOnly) || pdf.write(document) != document.size()) {
        problem = QStringLiteral("cannot write the document");
        return {};
    }
    pdf.close();
    QProcess poppler;
    poppler.start(renderer, {QStringLiteral("-r"), QString::number(72 * userUnitOf(document)), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf.fileName(), folder.filePath(QStringLiteral("page"))});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) {
        problem = QString::fromLocal8Bit(poppler.readAllStandardError());
        return {};
    }
    return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

void workedExample(Area &area);

struct PageCase {
    const char *name;
    QSize size;
    double unit;
    QSizeF box;
    friend void PrintTo(const PageCase &c, std::ostream *out) { *out << c.name; }
};

class PdfPage : public ::testing::TestWithParam<PageCase> {};

// A page too small or too large for readers keeps its size in inches, in
// units that bring its sides within 3 to 14,400, or, where no unit brings
// both, the longer one.
TEST_P(PdfPage, TakesAUnitThatBringsItsSidesIntoTheRange)
{
    const PageCase &c = GetParam();
    Area area(c.size);
    workedExample(area);
    const QByteArray document = pdfDocumentOf(area.canvas.record());
    EXPECT_EQ(userUnitOf(document), c.unit);
    EXPECT_EQ(mediaBoxOf(document), c.box);
    EXPECT_EQ(document.startsWith("%PDF-1.6"), c.unit != 1);
    // The drawing is scaled to the unit first, and the page's objects found.
    if (c.unit != 1) {
        EXPECT_TRUE(document.contains("stream\n" + QByteArray::number(1 / c.unit) + " 0 0 " +
                                      QByteArray::number(1 / c.unit) + " 0 0 cm\nendstream"));
        EXPECT_TRUE(document.contains("/Contents [11 0 R 7 0 R]"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PdfPage,
    ::testing::Values(PageCase{"onePixel", QSize(1, 1), 0.25, QSizeF(4, 4)},
                      PageCase{"twoPixelsWide", QSize(2, 600), 0.5, QSizeF(4, 1200)},
                      PageCase{"theSmallestInRange", QSize(3, 3), 1, QSizeF(3, 3)},
                      PageCase{"theLargestInRange", QSize(14400, 14400), 1, QSizeF(14400, 14400)},
                      PageCase{"justTooLong", QSize(14401, 20), 2, QSizeF(7200.5, 10)},
                      PageCase{"theLargest", QSize(32767, 32767), 4, QSizeF(8191.75, 8191.75)},
                      PageCase{"thinAndLong", QSize(1, 32767), 4, QSizeF(0.25, 8191.75)},
                      PageCase{"thinAndInRange", QSize(1, 3601), 1, QSizeF(1, 3601)}),
    testing_support::CaseName{});

struct PdfCase {
    const char *name;
    QSize size;
    std::function<void(Area &)> draw;
    friend void PrintTo(const PdfCase &c, std::ostream *out) { *out << c.name; }
};

class PdfDocument : public ::testing::TestWithParam<PdfCase> {};

TEST_P(PdfDocument, DrawsWhatThePictureShows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (Debian's poppler-utils) is not installed";
    Area area(GetParam().size);
    GetParam().draw(area);
    const QByteArray document = pdfDocumentOf(area.canvas.record());
    ASSERT_TRUE(document.startsWith("%PDF-"));
    QString problem;
    const QImage fromPdf = rendered(document, problem);
    ASSERT_FALSE(fromPdf.isNull()) << problem.toStdString();
    const QImage picture = area.canvas.pictureOfRecord().image();
    ASSERT_EQ(fromPdf.size(), picture.size());
    // The page in a reader's range, 3 to 14,400 units a side, and of the
    // picture's size in points through its unit.
    const QSizeF box = mediaBoxOf(document);
    const double unit = userUnitOf(document);
    EXPECT_GE(std::min(box.width(), box.height()), 3);
    EXPECT_LE(std::max(box.width(), box.height()), 14400);
    EXPECT_EQ(box * unit, QSizeF(picture.size()));
    EXPECT_EQ(document.startsWith("%PDF-1.6"), unit != 1);
    EXPECT_EQ(strays(picture, fromPdf, background, fringe), 0);
    EXPECT_EQ(strays(fromPdf, picture, background, fringe), 0);
    // Bounded by what the picture shows.
    EXPECT_LT(document.size(), 100'000);
}

const std::string zigzag = testing_support::pointListText(
    Unit1::maxPoints, [](int p) { return 8 + 5 * p; }, [](int p) { return p % 2 ? 12 : 88; });

void workedExample(Area &area)
{
    plot(area, testing_support::workedCount.toStdString(), testing_support::workedCoordinates.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, PdfDocument,
    ::testing::Values(
        PdfCase{"workedExample", QSize(770, 504), workedExample},
        PdfCase{"zigzag", QSize(770, 504), [](Area &area) { plot(area, "30", zigzag); }},
        // The polygon and the markers in their own colours, beneath the curve.
        PdfCase{"controlPoints", QSize(770, 504),
                [](Area &area) {
                    plot(area, "30", zigzag, {true, false, {}});
                }},
        // Neither the designed size nor a square: the page follows the area.
        PdfCase{"smallArea", QSize(301, 97), [](Area &area) { plot(area, "30", zigzag); }},
        // Pages of fewer than 3 or more than 14,400 points: other units.
        PdfCase{"twoPixelsWide", QSize(2, 600), [](Area &area) { plot(area, "30", zigzag); }},
        PdfCase{"wide", QSize(20000, 40), [](Area &area) { plot(area, "30", zigzag); }},
        PdfCase{"theLongestSide", QSize(32767, 12), [](Area &area) { plot(area, "30", zigzag); }},
        PdfCase{"stoppedFarOutside", QSize(770, 504),
                [](Area &area) { plot(area, "5", "10, 10, 40, 60, 80, 60, 110, 10, 5000000000, 10"); }},
        PdfCase{"lineToTheEndOfTheRange", QSize(770, 504),
                [](Area &area) {
                    workedExample(area);
                    area.canvas.MoveTo(100, 100);
                    area.canvas.LineTo(2'000'000'000, 2'000'000);
                    area.canvas.LineTo(-2'000'000'000, -1'900'000);
                }},
        // Shrunk and grown again: what the smaller size cut stays blank.
        PdfCase{"afterResizes", QSize(770, 504),
                [](Area &area) {
                    plot(area, "30", zigzag);
                    area.canvas.resize(QSize(400, 300));
                    area.canvas.resize(QSize(770, 504));
                }},
        PdfCase{"afterClicksOnNoArea", QSize(770, 504), [](Area &area) {
                    area.canvas.resize(QSize(770, 0));
                    for (int click = 0; click < 500; ++click)
                        plot(area, "30", zigzag);
                    area.canvas.resize(QSize(770, 504));
                }}),
    testing_support::CaseName{});

} // namespace

// QPdfWriter draws through QPainter, which wants an application for its
// fonts, as the program has one: on the offscreen platform, which needs no
// display, even while the tests are listed.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string platformOption = "-platform", platform = "offscreen";
    char *qtArguments[] = {argv[0], platformOption.data(), platform.data(), nullptr};
    int qtArgumentCount = 3;
    QGuiApplication application(qtArgumentCount, qtArguments);
    return RUN_ALL_TESTS();
}
