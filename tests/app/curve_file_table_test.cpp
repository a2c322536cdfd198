// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The table of files that the desktop program and the web page must read
// alike (tests/kept/curve_files.json): pictures the program made, opened as
// their curve, and hostile ones, refused for the same reason in the same
// words. Here the desktop's reader takes them; tests/web/ gives the same
// table to the page.
#include "formats/curve_file.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace {

struct TableFile {
    std::string name;
    QJsonObject row;
};

QJsonObject table()
{
    QFile file(QStringLiteral(SPLINE_CURVE_FILES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::vector<TableFile> tableFiles()
{
    std::vector<TableFile> files;
    for (const QJsonValue &row : table().value(QStringLiteral("files")).toArray())
        files.push_back({row[QStringLiteral("name")].toString().toStdString(), row.toObject()});
    return files;
}

// One character of the table's text per byte.
QByteArray bytesOf(const QJsonValue &text)
{
    return text.toString().toLatin1();
}

// The desktop program's file for the worked example and these options.
QByteArray made(const QJsonArray &options, const QDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("made"));
    QStringList arguments{QStringLiteral("-o"), path, QStringLiteral("--count"), table()[QStringLiteral("count")].toString(),
                          QStringLiteral("--points"), table()[QStringLiteral("points")].toString()};
    for (const QJsonValue &option : options)
        arguments << option.toString();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPLINE_PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0) {
        ADD_FAILURE() << "the desktop program made no file: " << program.readAllStandardError().toStdString();
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes after the table's edits, in turn.
QByteArray edited(QByteArray bytes, const QJsonArray &edits)
{
    for (const QJsonValue &value : edits) {
        const QJsonArray edit = value.toArray();
        const QString op = edit[0].toString();
        if (op == QLatin1String("chop")) {
            bytes.chop(edit[1].toInt());
        } else if (op == QLatin1String("cutAfter")) {
            bytes.truncate(bytes.indexOf(bytesOf(edit[1])) + edit[2].toInt());
        } else if (op == QLatin1String("replace")) {
            const QByteArray from = bytesOf(edit[1]);
            const qsizetype at = bytes.indexOf(from);
            EXPECT_GE(at, 0) << from.toStdString();
            if (at >= 0)
                bytes.replace(at, from.size(), bytesOf(edit[2]));
        } else if (op == QLatin1String("prepend")) {
            bytes.prepend(bytesOf(edit[1]));
        } else if (op == QLatin1String("append")) {
            bytes.append(bytesOf(edit[1]));
        } else if (op == QLatin1String("appendRepeated")) {
            bytes.append(bytesOf(edit[1]).repeated(edit[2].toInt()));
        } else if (op == QLatin1String("repeatChunk")) {
            // The chunk from its length to its CRC, put again before IEND's.
            const qsizetype type = bytes.indexOf(bytesOf(edit[1]));
            const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[type - 4 + i])); };
            const qsizetype length = qsizetype(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
            bytes.insert(bytes.indexOf("IEND") - 4, bytes.mid(type - 4, length + 12));
        } else if (op == QLatin1String("utf16")) {
            const bool little = edit[1].toString() == QLatin1String("le");
            QStringEncoder encode(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                                  QStringEncoder::Flag::WriteBom);
            bytes = encode.encode(QString::fromUtf8(bytes));
        } else {
            ADD_FAILURE() << "no such edit: " << op.toStdString();
        }
    }
    return bytes;
}

class TableOfFiles : public testing::TestWithParam<TableFile> {};

TEST_P(TableOfFiles, ReadsAsThePageReadsIt)
{
    const QJsonObject &row = GetParam().row;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const QByteArray bytes = edited(row.contains(QStringLiteral("made")) ? made(row[QStringLiteral("made")].toArray(), dir)
                                                                        : bytesOf(row[QStringLiteral("bytes")]),
                                    row[QStringLiteral("edits")].toArray());
    const QString path = dir.filePath(QString::fromStdString(GetParam().name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Padded as a sparse file: what it says, not what the disk holds.
    if (row.contains(QStringLiteral("size"))) {
        ASSERT_TRUE(file.resize(qint64(row[QStringLiteral("size")].toDouble())));
    }
    file.close();

    const CurveFileRead read = readCurveFile(path);
    if (row.contains(QStringLiteral("opens"))) {
        ASSERT_TRUE(read.curve) << read.message.toStdString();
        EXPECT_EQ(read.curve->countText, row[QStringLiteral("opens")][0].toString().toStdString());
        EXPECT_EQ(read.curve->coordinatesText, row[QStringLiteral("opens")][1].toString().toStdString());
    } else {
        EXPECT_FALSE(read.curve);
        EXPECT_EQ(read.reason, row[QStringLiteral("reason")].toString());
        if (row.contains(QStringLiteral("parsersWords"))) {
            EXPECT_TRUE(read.reason.startsWith(row[QStringLiteral("parsersWords")].toString()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TableOfFiles, testing::ValuesIn(tableFiles()), testing_support::CaseName{});

// A text file of points is UTF-8 as Qt's decoder took it before the reading
// moved out of Qt: every sequence of one and two bytes, every three-byte one
// that begins as UTF-8's long forms do, and four-byte ones at the edges.
TEST(TextFileEncoding, IsUtf8AsQtDecodesIt)
{
    const auto qtTakes = [](const QByteArray &bytes) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(bytes);
        return !utf8.hasError();
    };
    std::vector<QByteArray> sequences;
    for (int a = 0; a < 256; ++a) {
        sequences.push_back(QByteArray(1, char(a)));
        for (int b = 0; b < 256; ++b)
            sequences.push_back(QByteArray(1, char(a)) + char(b));
    }
    for (int a = 0xe0; a < 0x100; ++a)
        for (int b = 0x70; b < 0xc8; ++b)
            for (int c = 0x70; c < 0xc8; c += 3)
                sequences.push_back(QByteArray(1, char(a)) + char(b) + char(c));
    const int edges[] = {0x7f, 0x80, 0x8f, 0x90, 0xbf, 0xc0};
    for (int a = 0xf0; a < 0xf9; ++a)
        for (const int b : edges)
            for (const int c : edges)
                for (const int d : edges)
                    sequences.push_back(QByteArray(1, char(a)) + char(b) + char(c) + char(d));
    // U+FFFE and U+FFFF, which are no characters but UTF-8 all the same.
    sequences.push_back("\xef\xbf\xbe");
    sequences.push_back("\xef\xbf\xbf");
    int differences = 0;
    for (const QByteArray &sequence : sequences) {
        const QByteArray text = "4\n" + sequence + " 10\n";
        const bool ours = kept::isUtf8(std::string_view(text.constData(), std::size_t(text.size())));
        if (ours != qtTakes(text) && ++differences <= 10)
            ADD_FAILURE() << "bytes " << sequence.toHex(' ').toStdString() << ": ours " << ours;
    }
    EXPECT_EQ(differences, 0);
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    if (tableFiles().empty()) {
        std::fprintf(stderr, "%s holds no files\n", SPLINE_CURVE_FILES);
        return 1;
    }
    return RUN_ALL_TESTS();
}
