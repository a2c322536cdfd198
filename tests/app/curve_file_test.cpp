// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve kept in each picture the program writes, read back as it was
// kept; pictures that stay what they were (the same pixels, clean for the
// format's own checker); and files of every hostile kind refused with a
// reason that names the file, without a hang, a crash or a fetch.
#include "formats/curve_file.h"
#include "formats/curve_metadata.h"
#include "formats/picture_formats.h"
#include "formats/png_picture.h"
#include "picture/pdf_document.h"
#include "picture/record_picture.h"
#include "picture/svg_document.h"

#include "plot/curve_text.h"
#include "plot/errors.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"
#include "plot/unit1.h"

#include "support/picture_area.h"
#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using namespace std::string_literals;
using Area = testing_support::PictureArea;

// Sends curves through the picture writers and back through readCurveFile. A plot on a picture
// area gives the drawing, the curve to keep and its trace; a format turns these into bytes, which
// are put in a temporary folder and read again. Files to be refused start from the same bytes,
// changed by helpers that patch a PNG chunk, wrap SVG metadata or add PDF objects, and must give
// one exact reason. The worked example is drawn once and shared, so a test that alters it takes a
// copy. Tables hold functions rather than finished files, so drawing waits until main has made the
// application.
const std::string workedCount = "4";
const std::string workedCoordinates = "10, 10, 40, 60, 80, 60, 110, 10";

// The three come from one plot, so the picture, the curve kept in it and the trace always belong
// together when a format writes them.
struct Drawn {
    DrawingRecord record;
    Unit1::SavedCurve curve;
    Unit1::TracedCurve traced;
};

Drawn drawn(QSize size, const std::string &count, const std::string &coordinates)
{
    Area area(size);
    // Plotted with the default options, which are also those the curve below is left with, so
    // picture and kept curve agree.
    const Unit1::PlotOutcome outcome = Unit1::plotCurve(area, {count, coordinates}, {});
    Drawn result{area.canvas.record(), {}, outcome.traced};
    result.curve.countText = count;
    result.curve.coordinatesText = coordinates;
    // The points are those the plot read, not read again from the text, so they match the drawing.
    result.curve.points = outcome.points;
    return result;
}

const Drawn &worked()
{
    // Made at the first call and not while the program starts, so that it is first drawn inside a
    // test, when the application already exists.
    static const Drawn example = drawn(QSize(770, 504), workedCount, workedCoordinates);
    return example;
}

QByteArray written(const PictureFormat &format, const Drawn &picture, double scale = 1.0)
{
    QString why;
    const QByteArray bytes = format.write({picture.record, picture.curve, picture.traced, scale}, why);
    // A writer reports failure through this text. The check does not stop the caller, which still
    // gets whatever bytes came back.
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    return bytes;
}

QByteArray writtenAs(std::string_view name, const Drawn &picture = worked())
{
    // The result of the lookup is used unchecked, so the name has to be one of the program's
    // formats.
    return written(*pictureFormatNamed(name), picture);
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers what is written, so a full write alone does not prove the bytes went out; the
    // flush brings a late error to light before the file closes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The format's own checker, where it is installed: a file it calls clean.
void expectClean(std::string_view format, const QString &path)
{
    // The first word of each list is the program and the rest its arguments; the file's path is
    // added last. With --nonet, xmllint fetches nothing over the network while it checks.
    const std::map<std::string_view, QStringList> checkers{
        {"png", {QStringLiteral("pngcheck"), QStringLiteral("-q")}},
        {"svg", {QStringLiteral("xmllint"), QStringLiteral("--noout"), QStringLiteral("--nonet")}},
        {"pdf", {QStringLiteral("qpdf"), QStringLiteral("--check")}},
        {"svg-curve", {QStringLiteral("xmllint"), QStringLiteral("--noout"), QStringLiteral("--nonet")}},
        {"pdf-curve", {QStringLiteral("qpdf"), QStringLiteral("--check")}},
    };
    const auto checker = checkers.find(format);
    ASSERT_NE(checker, checkers.end());
    const QString program = QStandardPaths::findExecutable(checker->second.front());
    if (program.isEmpty())
        GTEST_SKIP() << checker->second.front().toStdString() << " is not installed";
    QProcess check;
    // Joins the checker's error output to its ordinary output, so that the one readAll below shows
    // its complaint whichever way it came.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(program, checker->second.mid(1) << path);
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

// --- Each format, written and read back ---------------------------------

struct Kept {
    std::string name;
    // Changes a copy of the worked curve before it is written. The picture drawn stays that of the
    // worked example, so only what is kept differs.
    std::function<void(Unit1::SavedCurve &)> change;
};

// The long rows add 4 << 20, or 4,194,304, and 11 << 20, or 11,534,336, digits to the coordinates.
// The kept text need not read as numbers: it has to come back as it was, and the points are kept
// beside it.
const Kept keptCurves[] = {
    {"as_typed", [](Unit1::SavedCurve &) {}},
    {"hostile_texts",
     [](Unit1::SavedCurve &c) {
         // The s suffix makes a std::string of the literal's full length. As a plain C string it
         // would end at the zero byte it begins with, and the case would test an empty count.
         c.countText = "\0 4 \u202e"s;
         // Holds what could end or bend the text in one of the formats: a zero byte, quotes,
         // markup characters, the "]]>" that closes a CDATA section, percent signs, right-to-left
         // text, a carriage return that XML parsers turn into a line feed, and 0xff, which no
         // UTF-8 text contains.
         c.coordinatesText = workedCoordinates + "\0 \"'<>&]]>%% \u05d0\u202e\r\n\xff"s;
     }},
    {"megabytes", [](Unit1::SavedCurve &c) { c.coordinatesText += std::string(4 << 20, '7'); }},
    // More than a text node of libxml2 (xmllint) takes at once.
    {"over_ten_megabytes", [](Unit1::SavedCurve &c) { c.coordinatesText += std::string(11 << 20, '7'); }},
    {"options_and_a_comma", [](Unit1::SavedCurve &c) {
         c.options.controlPointsShown = true;
         c.options.segmentJoinsShown = true;
         c.decimalSeparator = ',';
         // The coordinates text still says 40 for this point. A reader that made the points from
         // the text instead of from the kept values would give 40 and fail the comparison.
         c.points[1].x = 40.5;
     }},
};

struct FormatAndCurve {
    std::string name;
    // Only a view of the format's name, so the list of formats has to outlive the test cases.
    std::string_view format;
    Kept kept;
};

// Pairs each format that keeps a curve with each kept curve, so a new format or a new row is
// covered without another test.
std::vector<FormatAndCurve> formatsAndCurves()
{
    std::vector<FormatAndCurve> cases;
    for (const PictureFormat &format : pictureFormats())
        if (format.keepsCurve)
            for (const Kept &kept : keptCurves) {
                std::string name = std::string(format.name) + "_" + kept.name;
                // GoogleTest takes only letters, digits and underscores in a case's name:
                // "svg-curve" with "as_typed" becomes "svg_curve_as_typed".
                std::replace(name.begin(), name.end(), '-', '_');
                cases.push_back({name, format.name, kept});
            }
    return cases;
}

class KeptInAFile : public testing::TestWithParam<FormatAndCurve> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Has to come before the writing below: the test compares what was read with this changed
        // curve.
        GetParam().kept.change(picture.curve);
        path = folder.filePath(QStringLiteral("curve") +
                               QString::fromLatin1(pictureFormatNamed(GetParam().format)->suffix));
        // A fatal failure in SetUp keeps the test's body from running, so no test reads a file
        // that was not fully written.
        ASSERT_TRUE(put(path, writtenAs(GetParam().format, picture)));
    }

    // One folder for each test, removed with its files when the fixture ends.
    QTemporaryDir folder;
    // A copy, so the change made in SetUp does not reach the shared example.
    Drawn picture = worked();
    QString path;
};

TEST_P(KeptInAFile, ReadsBackAsKept)
{
    const CurveFileRead read = readCurveFile(path);
    // Shows the reader's own message on failure and stops there, since the next line dereferences
    // the curve.
    ASSERT_TRUE(read.curve) << read.message.toStdString();
    // Compares the whole curve, so texts, points, options and decimal separator all have to
    // survive the file.
    EXPECT_EQ(*read.curve, picture.curve);
}

TEST_P(KeptInAFile, StaysCleanForTheFormatsChecker)
{
    expectClean(GetParam().format, path);
}

INSTANTIATE_TEST_SUITE_P(Formats, KeptInAFile, testing::ValuesIn(formatsAndCurves()), testing_support::CaseName{});

// The one PNG encoder: the picture of record, pixel for pixel, at sizes that
// are no whole number of bands and at a scale, and a palette where it fits.
struct PngPicture {
    std::string name;
    QSize size;
    double scale;
};

// The scaled row gives 300 * 2.5 = 750 pixels across but 201 * 2.5 = 502.5 down, so writer and
// expected picture have to agree on how the half row is settled.
const PngPicture pngPictures[] = {
    {"designed_area", {770, 504}, 1.0},
    {"one_pixel", {1, 1}, 1.0},
    {"a_band_and_a_row", {130, 65}, 1.0},
    {"tall_and_thin", {3, 1000}, 1.0},
    {"scaled", {300, 201}, 2.5},
};

class PngEncoder : public testing::TestWithParam<PngPicture> {};

TEST_P(PngEncoder, WritesThePictureOfRecord)
{
    const Drawn picture = drawn(GetParam().size, "6", "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20");
    const QByteArray bytes = written(*pictureFormatNamed("png"), picture, GetParam().scale);
    QImage image;
    // Read by Qt's PNG reader and not by the program's own. Byte 25, looked at below, is the
    // colour type: before it come 8 bytes of signature, 4 of length, 4 of type, 4 each of width
    // and height, and 1 of bit depth.
    ASSERT_TRUE(image.loadFromData(bytes, "png"));
    // The header's colour type: a palette (3), or grey where the palette
    // holds only greys (0), never the whole colour of each pixel.
    EXPECT_TRUE(bytes[25] == 3 || bytes[25] == 0) << int(bytes[25]);
    // Both sides are brought to one pixel format first, so a palette image and a full-colour one
    // compare by the colours they show.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              pictureOf(picture.record, GetParam().scale).image().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngEncoder, testing::ValuesIn(pngPictures), testing_support::CaseName{});

// --- Text files of points -------------------------------------------------

struct TextFile {
    std::string name;
    QByteArray bytes;
    std::string count, coordinates;
};

// Line ends are dropped, but spaces within a line stay as typed. In the last row the literal is
// split after the mark because a hex escape runs on through every hex digit: "\xbf4" would be read
// as one number.
const TextFile textFiles[] = {
    {"two_lines", "4\n10, 10, 40, 60, 80, 60, 110, 10\n", "4", workedCoordinates},
    {"without_a_last_line_end", "4\n10, 10, 40, 60, 80, 60, 110, 10", "4", workedCoordinates},
    {"windows_line_ends", "4\r\n10, 10, 40, 60, 80, 60, 110, 10\r\n", "4", workedCoordinates},
    {"count_only", "4\n", "4", ""},
    {"spaces_kept", " 4 \n 10,  10 \n", " 4 ", " 10,  10 "},
    {"text_that_does_not_read", "4\ngarbage\n", "4", "garbage"},
    {"after_a_byte_order_mark", "\xef\xbb\xbf" "4\r\n10, 10, 40, 60, 80, 60, 110, 10\r\n", "4", workedCoordinates},
};

class TextFileOfPoints : public testing::TestWithParam<TextFile> {};

TEST_P(TextFileOfPoints, ReadsItsTwoLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("points.txt"));
    ASSERT_TRUE(put(path, GetParam().bytes));
    // Of the two separators handed to the reader, the first is the decimal one, which the curve
    // then has to carry.
    const CurveFileRead read = readCurveFile(path, {',', '.'});
    ASSERT_TRUE(read.curve) << read.message.toStdString();
    EXPECT_EQ(read.curve->countText, GetParam().count);
    EXPECT_EQ(read.curve->coordinatesText, GetParam().coordinates);
    EXPECT_EQ(read.curve->decimalSeparator, ',');
    // Text that gives no points still opens as it was typed: for "garbage" the list has no value,
    // and an empty table is expected, not a refusal.
    EXPECT_EQ(read.curve->points,
              Unit1::readPointList({GetParam().count, GetParam().coordinates}, {',', '.'})
                  .value_or(Unit1::PointTable{}));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFileOfPoints, testing::ValuesIn(textFiles), testing_support::CaseName{});

// --- Hostile files ----------------------------------------------------------

// The PNG's bytes with the curve's chunk changed by `change`, its CRC made
// right again unless asked not to.
QByteArray withCurveChunk(const std::function<void(QByteArray &data)> &change, bool fixCrc = true)
{
    QByteArray png = writtenAs("png");
    // Points at the chunk's type. In PNG the four bytes before it are the length, most significant
    // first, and the data and its four-byte CRC follow.
    const qsizetype type = png.indexOf("iTXt");
    // Each byte is made unsigned before it is shifted; where char is signed, a byte of 0x80 or
    // more would otherwise spread its sign over the higher bits.
    const qsizetype length = qsizetype(quint32(uchar(png[type - 4])) << 24 | quint32(uchar(png[type - 3])) << 16 |
                                       quint32(uchar(png[type - 2])) << 8 | quint32(uchar(png[type - 1])));
    QByteArray data = png.mid(type + 4, length);
    // The CRC as the writer made it, kept for the case that wants a checksum which no longer
    // matches the changed data.
    const QByteArray crc = png.mid(type + 4 + length, 4);
    // The offsets that the changes use follow from iTXt's layout: the keyword "spline-curve" fills
    // bytes 0 to 11, a zero ends it at 12, the compression flag is at 13 and the method at 14, the
    // empty language tag ends at 15, the empty translated keyword ends at 16, and the text starts
    // at 17.
    change(data);
    QByteArray chunk;
    // Writes four bytes, most significant first, as PNG wants for both lengths and CRCs: 300
    // becomes 00 00 01 2c.
    const auto appendLength = [](QByteArray &to, quint32 value) {
        to.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
    };
    // Measured after the change, so the chunk stays well-formed when bytes were added or removed.
    // The length covers the data only, not the type or the CRC.
    appendLength(chunk, quint32(data.size()));
    // The CRC covers the type and the data together but not the length, so the two are joined
    // before it is taken.
    const QByteArray typed = "iTXt" + data;
    chunk += typed;
    if (fixCrc)
        appendLength(chunk, quint32(pngCrc(reinterpret_cast<const unsigned char *>(typed.constData()),
                                           std::size_t(typed.size()))));
    else
        chunk += crc;
    // Leaves out the whole old chunk, from its length at type - 4 to the end of its CRC, and puts
    // the new one in the same place.
    return png.left(type - 4) + chunk + png.mid(type + 4 + length + 4);
}

QByteArray svgWith(const QByteArray &prologue, const QByteArray &metadata)
{
    return "<?xml version=\"1.0\"?>\n" + prologue + "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" +
           metadata + "<rect width=\"10\" height=\"10\"/></svg>\n";
}

QByteArray ourMetadata(const QByteArray &inner)
{
    // The namespace is copied by its size, since data() of a string view promises no zero at the
    // end. It is what marks the curve as the program's: the same element under "urn:other" is read
    // as no curve.
    return "<metadata><curve xmlns=\"" + QByteArray(curveNamespace.data(), qsizetype(curveNamespace.size())) +
           "\">" + inner + "</curve></metadata>";
}

QByteArray workedText()
{
    return QByteArray::fromStdString(Unit1::curveText(worked().curve));
}

// A file made by `make` in the folder (which it may make any way it
// likes), and the reason it must be refused with.
struct Hostile {
    std::string name;
    // Gives the path to read, which need not exist or lie in the folder: one row returns a name
    // with no file, another a device.
    std::function<QString(const QDir &folder)> make;
    QString reason;
};

// The bytes are made only when the returned function runs inside a test, so the table itself draws
// and writes nothing.
std::function<QString(const QDir &)> fileOf(std::function<QByteArray()> bytes)
{
    return [bytes](const QDir &folder) {
        const QString path = folder.filePath(QStringLiteral("hostile"));
        EXPECT_TRUE(put(path, bytes()));
        return path;
    };
}

// A sparse file: its size on the disk is what is written, not what it says.
std::function<QString(const QDir &)> sparseFileOf(std::function<QByteArray()> head, qint64 size,
                                                  QByteArray tail = {})
{
    return [head, size, tail](const QDir &folder) {
        const QString path = folder.filePath(QStringLiteral("sparse"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head());
        // Lengthens the file with zeros to the size it should claim. The tail is then written
        // after that point, so the full length is size plus the tail's.
        EXPECT_TRUE(file.resize(size));
        EXPECT_TRUE(file.seek(size));
        file.write(tail);
        return path;
    };
}

const QString noCurve = QStringLiteral("it holds no curve made by this program");

// Each entity from b to h is ten of the one before it, so h stands for 10^7 copies of "ha",
// 20,000,000 characters from a few short lines. The refusal has to come without expanding them.
const QByteArray billionLaughs = "<!DOCTYPE svg [\n<!ENTITY a \"ha\">\n"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                                 "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                                 "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                                 "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                                 "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
                                 "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n]>\n";
// The declaration is itself the ground for refusal, so harmless and greedy entities, outside files
// and a plain SVG doctype all share this reason.
const QString documentType =
    QStringLiteral("it declares a document type (entities or external references), which this program does not read");

// A PDF of the program's own with something put before its end.
QByteArray pdfWithBefore(const QByteArray &objects)
{
    QByteArray pdf = writtenAs("pdf");
    // Put in at the first "xref", ahead of the cross-reference table. The offsets already written
    // in the file are not adjusted to the added bytes.
    return pdf.insert(pdf.indexOf("xref"), objects);
}

// Most rows spoil one thing in a file that the program wrote itself, so the reason tells which
// check caught it. Cutting 20 bytes from the PNG takes the 12-byte IEND chunk and 8 bytes of the
// chunk before it.
const Hostile hostiles[] = {
    {"png_without_a_curve", fileOf([] {
         QString why;
         return pngOf(worked().record, 1.0, {}, {}, why);
     }),
     noCurve},
    {"png_cut_short", fileOf([] { return writtenAs("png").chopped(20); }), QStringLiteral("it is cut short")},
    {"png_cut_in_its_curve", fileOf([] {
         const QByteArray png = writtenAs("png");
         // Keeps 40 bytes from the type on: 4 of type, 17 of keyword and flags, and 19 of the
         // curve's text, so the chunk ends far short of its length.
         return png.left(png.indexOf("iTXt") + 40);
     }),
     QStringLiteral("it is cut short")},
    {"png_signature_only", fileOf([] { return QByteArray("\x89PNG\r\n\x1a\n"); }), QStringLiteral("it is cut short")},
    {"png_a_hundred_megabyte_curve",
     sparseFileOf(
         [] {
             QByteArray png = writtenAs("png");
             png.truncate(png.indexOf("iTXt") - 4);
             // The length 06 40 00 00 is 104,857,600 bytes, or 100 MiB. The file is made 64 KiB
             // longer than that, so the chunk really fits and the refusal is for its length, not
             // for a file cut short. The size of 26 is given because the literal holds zeros.
             return png + QByteArray("\x06\x40\x00\x00iTXtspline-curve\0\0\0\0\0", 26);
         },
         (qint64(100) << 20) + (qint64(1) << 16), QByteArray("\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82", 16)),
     QStringLiteral("its curve is longer than 64 MiB")},
    {"png_chunk_longer_than_png_allows", fileOf([] {
         QByteArray png = writtenAs("png");
         // ff ff ff ff is 4,294,967,295, while PNG allows a chunk no more than 2,147,483,647
         // bytes.
         png.replace(png.indexOf("iTXt") - 4, 4, "\xff\xff\xff\xff");
         return png;
     }),
     QStringLiteral("it is damaged (a chunk longer than PNG allows)")},
    {"png_header_missing", fileOf([] {
         QByteArray png = writtenAs("png");
         return png.replace(png.indexOf("IHDR"), 4, "iHDR");
     }),
     QStringLiteral("it is damaged (it does not begin with its header)")},
    {"png_curve_with_a_wrong_checksum",
     fileOf([] { return withCurveChunk([](QByteArray &data) { data[data.size() - 2] = 'X'; }, false); }),
     QStringLiteral("its curve is damaged (its checksum does not match)")},
    {"png_two_curves", fileOf([] {
         QByteArray png = writtenAs("png");
         // Both ends are four bytes before a type, where a chunk's length begins, so whole chunks
         // are copied and their CRCs still hold.
         const qsizetype start = png.indexOf("iTXt") - 4, end = png.indexOf("IEND") - 4;
         return png.insert(end, png.mid(start, end - start));
     }),
     QStringLiteral("it holds two curves")},
    {"png_compressed_curve", fileOf([] { return withCurveChunk([](QByteArray &data) { data[13] = 1; }); }),
     QStringLiteral("its curve is compressed, which this program never writes")},
    {"png_curve_in_a_language", fileOf([] { return withCurveChunk([](QByteArray &data) { data.insert(15, "en"); }); }),
     QStringLiteral("its curve carries a language tag, which this program never writes")},
    {"png_curve_with_a_translated_keyword",
     fileOf([] { return withCurveChunk([](QByteArray &data) { data.insert(16, "Kurve"); }); }),
     QStringLiteral("its curve carries a translated keyword, which this program never writes")},
    {"png_curve_not_a_curve",
     fileOf([] { return withCurveChunk([](QByteArray &data) { data = data.left(17) + "\0\xff garbage"; }); }),
     QStringLiteral("its curve does not begin with \"spline-curve\" and a version")},
    {"png_curve_of_a_newer_version", fileOf([] {
         // The version digit changes but its length does not, and the CRC is made right again, so
         // the version is what gets refused.
         return withCurveChunk([](QByteArray &data) { data.replace("spline-curve 1", "spline-curve 7"); });
     }),
     QStringLiteral("its curve is of version 7, which this program does not read (it reads version 1)")},
    {"png_curve_with_a_fractional_y",
     fileOf([] { return withCurveChunk([](QByteArray &data) { data.replace("point 110 10\n", "point 110 10.5\n"); }); }),
     QStringLiteral("its curve is damaged at line 9 (a point)")},
    {"png_curve_with_a_y_beyond_32_bits",
     fileOf([] { return withCurveChunk([](QByteArray &data) { data.replace("point 110 10\n", "point 110 2147483648\n"); }); }),
     QStringLiteral("its curve is damaged at line 9 (a point)")},
    {"svg_without_a_curve", fileOf([] { return svgWith({}, {}); }), noCurve},
    {"svg_with_entity_expansion", fileOf([] { return svgWith(billionLaughs, ourMetadata("&h;")); }), documentType},
    {"svg_with_an_external_entity", fileOf([] {
         return svgWith("<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n", ourMetadata("&x;"));
     }),
     documentType},
    {"svg_with_an_external_document_type", fileOf([] {
         // The curve inside is the sound worked one: the document type alone has to refuse the
         // file.
         return svgWith("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n",
                        ourMetadata(workedText()));
     }),
     documentType},
    {"svg_with_an_undeclared_entity", fileOf([] { return svgWith({}, ourMetadata("&x;")); }),
     QStringLiteral("it is not well-formed XML (line 2: Entity 'x' not declared.)")},
    {"svg_cut_short", fileOf([] { return writtenAs("svg").chopped(30); }), QStringLiteral("it is cut short")},
    {"svg_markup_in_its_curve", fileOf([] { return svgWith({}, ourMetadata("<b>" + workedText() + "</b>")); }),
     QStringLiteral("its curve is damaged (it holds markup)")},
    {"svg_curve_in_another_namespace",
     fileOf([] { return svgWith({}, "<metadata><curve xmlns=\"urn:other\">" + workedText() + "</curve></metadata>"); }),
     noCurve},
    {"svg_two_curves", fileOf([] {
         // Drops the 11 characters of the first closing metadata tag and the 10 of the second
         // opening one, so both curves sit in a single metadata element.
         return svgWith({}, ourMetadata(workedText()).chopped(11) + ourMetadata(workedText()).mid(10));
     }),
     QStringLiteral("it holds two curves")},
    {"svg_after_a_byte_order_mark", fileOf([] { return "\xef\xbb\xbf" + svgWith({}, {}); }), noCurve},
    {"xml_but_no_svg", fileOf([] { return QByteArray("<?xml version=\"1.0\"?><html/>"); }),
     QStringLiteral("it is XML but not an SVG picture")},
    {"pdf_without_a_curve", fileOf([] { return pdfDocumentOf(worked().record); }), noCurve},
    {"pdf_cut_short", fileOf([] { return writtenAs("pdf").chopped(40); }),
     QStringLiteral("it is cut short (it does not end as a PDF does)")},
    {"pdf_odd_streams", fileOf([] {
         // One stream claims 999999999 bytes and holds a handful; the other claims -5 and carries
         // the start of a curve's tag without its closing bracket. Neither may hang the reader or
         // pass for a curve.
         QByteArray pdf = pdfDocumentOf(worked().record);
         return pdf.insert(pdf.indexOf("xref"),
                           "90 0 obj\n<< /Length 999999999 /Filter /FlateDecode >>\nstream\n\x78\x9c\xff\xff"
                           "\nendstream\nendobj\n91 0 obj\n<< /Length -5 /Filter [/LZWDecode /ASCII85Decode] >>\n"
                           "stream\n<spline:curve\nendstream\nendobj\n");
     }),
     noCurve},
    // Each marker would start a revision: read without a list of them.
    {"pdf_of_a_million_revisions", fileOf([] { return "%PDF-1.4\n" + QByteArray("%%EOF").repeated(1000000) + "\n"; }),
     noCurve},
    {"pdf_second_curve_in_a_stream",
     fileOf([] { return pdfWithBefore("9 0 obj\n<< /Length 44 >>\nstream\n<spline:curve>spline-curve 1\n</spline:curve>"
                                      "\nendstream\nendobj\n"); }),
     QStringLiteral("it holds two curves")},
    {"pdf_curve_broken", fileOf([] {
         QByteArray pdf = writtenAs("pdf");
         // The brackets keep the curve's tags whole and spoil only its second line, the one the
         // reason names.
         return pdf.replace("count 4", "count <4>");
     }),
     QStringLiteral("its curve is damaged at line 2 (the count)")},
    {"empty", fileOf([] { return QByteArray(); }), QStringLiteral("it is empty")},
    {"binary", fileOf([] { return QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10); }),
     QStringLiteral("it is neither a picture nor a text file")},
    {"invalid_utf8", fileOf([] { return QByteArray("4\n10, \xff\xfe 10\n"); }),
     QStringLiteral("it is neither a picture nor a text file")},
    {"three_lines", fileOf([] { return QByteArray("4\n10, 10\nmore\n"); }),
     QStringLiteral("it holds more than two lines (a file of points holds the count on its first line and the "
                    "coordinates on its second)")},
    {"text_larger_than_points", sparseFileOf([] { return QByteArray("4\n"); }, largestTextFile + 1),
     QStringLiteral("it is no picture, and larger than a text file of points (16 MiB)")},
    {"larger_than_any_picture", sparseFileOf([] { return writtenAs("png"); }, largestCurveFile + 1),
     QStringLiteral("it is larger than 256 MiB")},
    {"a_folder",
     [](const QDir &folder) {
         // The folder bears a picture's suffix, so it has to be refused for what it is and not for
         // its name.
         folder.mkdir(QStringLiteral("folder.png"));
         return folder.filePath(QStringLiteral("folder.png"));
     },
     QStringLiteral("it is not a regular file")},
#ifndef _WIN32
    {"missing", [](const QDir &folder) { return folder.filePath(QStringLiteral("missing.png")); },
     QStringLiteral("No such file or directory")},
    // Opened for reading, a FIFO waits for a writer that never comes.
    {"a_named_pipe",
     [](const QDir &folder) {
         const QString path = folder.filePath(QStringLiteral("pipe.png"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     QStringLiteral("it is not a regular file")},
    {"a_device_without_end", [](const QDir &) { return QStringLiteral("/dev/zero"); },
     QStringLiteral("it is not a regular file")},
#endif
};

// A PDF of the program's own as another program leaves it after setting its
// title (exiftool -Title does so): an incremental update appended, a new
// revision whose objects take the place of the old ones of the same number,
// with its own cross-reference section and a trailer that points back.
QByteArray updatedPdf(const QByteArray &pdf, const QByteArray &metadata)
{
    // Takes the last place where the key stands, so a file already updated once gives the numbers
    // of its newest section, and a second update chains on to the first.
    const auto number = [&pdf](const char *key) {
        const qsizetype at = pdf.lastIndexOf(key) + qsizetype(std::strlen(key));
        return pdf.mid(at).trimmed().split(' ').front().split('\n').front().toLongLong();
    };
    const qint64 previous = number("startxref");
    // /Size is one more than the highest object number in use, so the number itself is free for
    // the new title object.
    const qint64 size = number("/Size");
    // The metadata stream's number in the program's own PDF.
    const QByteArray object =
        QRegularExpression(QStringLiteral("/Metadata (\\d+) 0 R")).match(QString::fromLatin1(pdf)).captured(1).toLatin1();
    // The old bytes stay as they are and the update goes after them, so every offset in the
    // earlier sections still holds.
    QByteArray update = pdf.endsWith('\n') ? pdf : pdf + '\n';
    update += "%BeginUpdate\n";
    // Offsets count from the start of the whole file, so each is noted just before its object is
    // added.
    const qint64 infoAt = update.size();
    update += QByteArray::number(size) + " 0 obj\n<< /Title (My curve) >>\nendobj\n";
    const qint64 metadataAt = update.size();
    // A null array means an update that leaves the metadata alone; the old stream then has to be
    // found through /Prev.
    if (!metadata.isNull()) {
        // Written under the old stream's number, which is what makes it take that stream's place
        // in the new revision.
        update += object + " 0 obj\n<< /Type /Metadata /Subtype /XML /Length " + QByteArray::number(metadata.size()) +
                  " >>\nstream\n" + metadata + "\nendstream\nendobj\n";
    }
    const qint64 xrefAt = update.size();
    // An entry is exactly 20 bytes, as PDF readers rely on: ten digits of offset, five of
    // generation, the letter, spaces and a line end. An offset of 1234 gives "0000001234 00000 n
    // ".
    const auto entry = [](qint64 offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; };
    update += "xref\n0 1\n0000000000 65535 f \n";
    if (!metadata.isNull())
        update += object + " 1\n" + entry(metadataAt);
    // Each part of the table begins with its first object number and a count. Only objects of this
    // update are listed, with the head of the free list above.
    update += QByteArray::number(size) + " 1\n" + entry(infoAt);
    // The new title object took the number size, so /Size grows by one. The root is named as
    // object 3, the catalog's number in the program's own PDF.
    update += "trailer\n<< /Size " + QByteArray::number(size + 1) + " /Root 3 0 R /Info " + QByteArray::number(size) +
              " 0 R /Prev " + QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(xrefAt) +
              "\n%%EOF\n";
    return update;
}

TEST(PdfUpdatedElsewhere, OpensAsTheCurveOfItsLastRevision)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Drawn five = drawn(QSize(770, 504), "5", workedCoordinates + ", 130, 50");
    const QByteArray pdf = writtenAs("pdf");
    const QByteArray repeated = pdfCurveMetadata(Unit1::curveText(worked().curve));
    const QByteArray changed = pdfCurveMetadata(Unit1::curveText(five.curve));
    // A row without a count has to be refused with its reason. In the row of two updates the
    // second holds no metadata, so the reader goes back to the first. In the last row the two
    // curves of the old revision do not matter, since the update replaces their stream.
    const struct {
        const char *name;
        QByteArray file;
        std::optional<std::string> count;
        QString reason;
        bool sound; // for qpdf: a stream put in moves the objects after it
    } cases[] = {
        {"the metadata repeated with a title", updatedPdf(pdf, repeated), workedCount, {}, true},
        {"the curve changed in the update", updatedPdf(pdf, changed), "5", {}, true},
        {"an update without metadata", updatedPdf(pdf, QByteArray()), workedCount, {}, true},
        {"two updates, the curve changed in the first", updatedPdf(updatedPdf(pdf, changed), QByteArray()), "5", {},
         true},
        {"an update that holds two curves", updatedPdf(pdf, changed + repeated), std::nullopt,
         QStringLiteral("it holds two curves"), true},
        {"two curves in the first revision, one in the update", updatedPdf(pdfWithBefore(repeated), changed), "5", {},
         false},
    };
    QStringList sound;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(put(path, c.file));
        const CurveFileRead read = readCurveFile(path);
        if (c.count) {
            ASSERT_TRUE(read.curve) << read.message.toStdString();
            EXPECT_EQ(read.curve->countText, *c.count);
        } else {
            EXPECT_FALSE(read.curve);
            EXPECT_EQ(read.reason, c.reason);
        }
        if (c.sound)
            sound << path;
    }
    // Last: where qpdf is not installed, the test ends at the first.
    for (const QString &path : sound)
        expectClean("pdf", path);
}

// The program's SVG as an XML tool rewrites it in UTF-16 (xmllint --encode
// UTF-16): the byte-order mark first, the declaration naming UTF-16.
TEST(SvgInUtf16, OpensAsTheCurveItKeeps)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString svg = QString::fromUtf8(writtenAs("svg")).replace(QStringLiteral("encoding=\"UTF-8\""),
                                                                     QStringLiteral("encoding=\"UTF-16\""));
    // Had the declaration been worded otherwise, the replacement would have changed nothing and
    // the file would be UTF-16 that calls itself UTF-8.
    ASSERT_TRUE(svg.contains(QStringLiteral("UTF-16")));
    QStringList written;
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringEncoder::Utf16LE ? "little-endian" : "big-endian");
        QStringEncoder encode(encoding, QStringEncoder::Flag::WriteBom);
        const QString path = folder.filePath(encoding == QStringEncoder::Utf16LE ? QStringLiteral("le.svg")
                                                                                 : QStringLiteral("be.svg"));
        ASSERT_TRUE(put(path, encode.encode(svg)));
        const CurveFileRead read = readCurveFile(path);
        ASSERT_TRUE(read.curve) << read.message.toStdString();
        EXPECT_EQ(*read.curve, worked().curve);
        written << path;
    }
    for (const QString &path : written)
        expectClean("svg", path);
}

class HostileFile : public testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, IsRefusedWithAReasonThatNamesIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().make(QDir(folder.path()));
    const CurveFileRead read = readCurveFile(path);
    EXPECT_FALSE(read.curve);
    // The whole reason has to match, not just the refusal, so a file caught by another check than
    // the one meant fails here.
    EXPECT_EQ(read.reason, GetParam().reason);
    EXPECT_EQ(read.message, QStringLiteral("The curve could not be read from \"%1\": %2.")
                                .arg(QDir::toNativeSeparators(path), GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, testing::ValuesIn(hostiles), testing_support::CaseName{});

// Pictures the program wrote before its curve's reader took lines in any
// order (kept_pictures/, made by that version): each opens as the curve it
// was made of, its options with it.
struct KeptPicture {
    std::string name;
    const char *file;
    std::string count, coordinates;
    std::size_t points;
    Unit1::CurveOptions options;
};

// Each row names a file, the texts it was made from and its options, with curves of several
// degrees and ends. The quintic's 14 numbers make 7 points, one of them with the fraction 12.5.
const KeptPicture keptPictures[] = {
    {"png", "worked.png", "4", "10, 10, 40, 60, 80, 60, 110, 10", 4, {}},
    {"svg", "closed_quadratic.svg", "6", "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20", 6,
     {true, true, {2, Unit1::CurveEnds::closed}}},
    {"pdf", "clamped_quintic.pdf", "7", "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20, 12.5, 7", 7,
     {false, false, {5, Unit1::CurveEnds::clamped}}},
    {"svg_curve", "curve_itself.svg", "5", "10, 10, 40, 60, 80, 60, 110, 10, 140, 40", 5, {true, false, {}}},
};

class PictureSavedBefore : public testing::TestWithParam<KeptPicture> {};

TEST_P(PictureSavedBefore, OpensAsItsCurve)
{
    const KeptPicture &c = GetParam();
    const CurveFileRead read = readCurveFile(QStringLiteral(SPLINE_KEPT_PICTURES "/") + QString::fromLatin1(c.file));
    ASSERT_TRUE(read.curve) << read.message.toStdString();
    EXPECT_EQ(read.curve->countText, c.count);
    EXPECT_EQ(read.curve->coordinatesText, c.coordinates);
    EXPECT_EQ(read.curve->points.size(), c.points);
    // Compared with a fixed '.', so the old pictures have to give the separator they were made
    // with.
    EXPECT_EQ(read.curve->decimalSeparator, '.');
    EXPECT_EQ(read.curve->options, c.options);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureSavedBefore, testing::ValuesIn(keptPictures), testing_support::CaseName{});

} // namespace

// The PDF writer paints through QPainter, which wants an application, on
// the offscreen platform, which needs no display.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Qt takes its arguments as writable text and refers to them for as long as the application
    // lives, so they are strings of main's own and not literals.
    std::string platformOption = "-platform", platform = "offscreen";
    char *qtArguments[] = {argv[0], platformOption.data(), platform.data(), nullptr};
    // Counts the three arguments without the closing null pointer. It has to stay a variable,
    // because the constructor takes it by reference.
    int qtArgumentCount = 3;
    QGuiApplication application(qtArgumentCount, qtArguments);
    return RUN_ALL_TESTS();
}
