// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The PDF draws what the picture shows: one page of the picture's size in
// points, rendered by poppler's pdftoppm at 72 dots per inch (one pixel per
// point), every inked pixel of the picture within a pixel of an inked pixel
// of the rendering, and the other way round; and the document stays small
// whatever was drawn.
#include "picture/pdf_document.h"

#include "plot/errors.h"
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
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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

void plot(Area &area, const std::string &count, const std::string &coordinates)
{
    try {
        Unit1::Button1Click(area, count, coordinates);
    } catch (const Unit1::Exception &) {
        // A range error part way leaves what was drawn.
    }
}

// The page rendered at one pixel per point, on white as a reader shows it.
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
    poppler.start(renderer, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), pdf.fileName(), folder.filePath(QStringLiteral("page"))});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) {
        problem = QString::fromLocal8Bit(poppler.readAllStandardError());
        return {};
    }
    return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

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
                    Unit1::showControlPoints = true;
                    plot(area, "30", zigzag);
                    Unit1::showControlPoints = false;
                }},
        // Neither the designed size nor a square: the page follows the area.
        PdfCase{"smallArea", QSize(301, 97), [](Area &area) { plot(area, "30", zigzag); }},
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
