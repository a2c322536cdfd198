// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "formats/curve_file.h"

#include "formats/curve_metadata.h"
#include "formats/png_picture.h"
#include "files/file_name_bytes.h"
#include "files/shown_names.h"

#include "plot/curve_text.h"
#include "plot/point_list_edit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view pdfSignature = "%PDF-";
// A PDF's last line, "%%EOF", stands within its last bytes.
constexpr qint64 pdfTail = 1024;
// What an iTXt chunk holds before its text: the keyword, its end, the
// compression flag and method, the two empty tags.
constexpr qint64 itxtHead = qint64(pngCurveKeyword.size()) + 5;

struct Outcome {
    std::optional<Unit1::SavedCurve> curve;
    QString reason;
};

Outcome refusal(const QString &reason)
{
    return {std::nullopt, reason};
}

Outcome refusal(const char *reason)
{
    return refusal(QString::fromUtf8(reason));
}

Outcome fromText(std::string_view text)
{
    Unit1::CurveTextRead read = Unit1::readCurveText(text);
    if (!read.curve)
        return refusal(QString::fromStdString(read.why));
    return {std::move(read.curve), {}};
}

const QString noCurve = QStringLiteral("it holds no curve made by this program");

// The file, opened for reading only if it is a regular one: a FIFO would
// wait for a writer, and a device never ends. Null with why otherwise.
std::unique_ptr<QFile> openRegularFile(const QString &path, QString &why)
{
    auto file = std::make_unique<QFile>();
#ifndef _WIN32
    const auto name = bytesOfFileName(path);
    if (!name) {
        why = QString::fromLocal8Bit(std::strerror(ENOENT));
        return nullptr;
    }
    // Without blocking: opening a FIFO waits for its writer otherwise.
    const int fd = ::open(name->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd == -1) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        why = QStringLiteral("it is not a regular file");
        return nullptr;
    }
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = file->errorString();
        return nullptr;
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        why = QStringLiteral("it is not a regular file");
        return nullptr;
    }
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly)) {
        why = file->errorString();
        return nullptr;
    }
#endif
    return file;
}

std::uint32_t bigEndian(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Each chunk's frame is walked, to its end: the curve's chunk is read and
// its CRC checked, every other one skipped unread.
Outcome curveInPng(QFile &file)
{
    const qint64 size = file.size();
    qint64 at = qint64(pngSignature.size());
    std::optional<std::string> text;
    bool first = true;
    for (;;) {
        if (!file.seek(at))
            return refusal("it is cut short");
        const QByteArray frame = file.read(8);
        if (frame.size() != 8)
            return refusal("it is cut short");
        const std::uint32_t length = bigEndian(frame, 0);
        const QByteArray type = frame.sliced(4);
        if (length > 0x7fffffffu)
            return refusal("it is damaged (a chunk longer than PNG allows)");
        if (at + 12 + qint64(length) > size)
            return refusal("it is cut short");
        if (first && type != "IHDR")
            return refusal("it is damaged (it does not begin with its header)");
        first = false;
        if (type == "IEND")
            break;
        if (type == "iTXt" && length >= itxtHead) {
            const QByteArray head = file.read(itxtHead);
            const QByteArray keyword(pngCurveKeyword.data(), qsizetype(pngCurveKeyword.size()));
            if (head.size() == itxtHead && head.startsWith(keyword) && head[keyword.size()] == '\0') {
                if (text)
                    return refusal("it holds two curves");
                if (qint64(length) - itxtHead > qint64(Unit1::largestCurveText))
                    return refusal(QStringLiteral("its curve is longer than %1 MiB")
                                       .arg(Unit1::largestCurveText >> 20));
                if (head[keyword.size() + 1] != '\0' || head[keyword.size() + 2] != '\0')
                    return refusal("its curve is compressed, which this program never writes");
                if (head[keyword.size() + 3] != '\0')
                    return refusal("its curve carries a language tag, which this program never writes");
                if (head[keyword.size() + 4] != '\0')
                    return refusal("its curve carries a translated keyword, which this program never writes");
                const QByteArray rest = file.read(qint64(length) - itxtHead + 4);
                if (rest.size() != qint64(length) - itxtHead + 4)
                    return refusal("it is cut short");
                const QByteArray data = type + head + rest.first(rest.size() - 4);
                const auto crc = pngCrc(reinterpret_cast<const unsigned char *>(data.constData()),
                                        std::size_t(data.size()));
                if (crc != bigEndian(rest, rest.size() - 4))
                    return refusal("its curve is damaged (its checksum does not match)");
                text = rest.first(rest.size() - 4).toStdString();
            }
        }
        at += 12 + qint64(length);
    }
    if (!text)
        return refusal(noCurve);
    return fromText(*text);
}

// Read to its end, so that a file cut short is known as one. A document
// type is refused before the reader goes on: it is where entities (which
// may expand a thousandfold) and external references are declared.
Outcome curveInSvg(QFile &file)
{
    QXmlStreamReader xml(&file);
    xml.setNamespaceProcessing(true);
    const QString svgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
    const QString ours = QString::fromLatin1(curveNamespace.data(), qsizetype(curveNamespace.size()));
    const QString element = QString::fromLatin1(curveElement.data(), qsizetype(curveElement.size()));
    std::optional<std::string> text;
    int depth = 0;
    bool inMetadata = false, inCurve = false, rootSeen = false;
    std::string collected;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return refusal("it declares a document type (entities or external references), "
                           "which this program does not read");
        case QXmlStreamReader::EntityReference:
            return refusal("it refers to an entity, which this program does not read");
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                if (xml.name() != QLatin1String("svg") || xml.namespaceUri() != svgNamespace)
                    return refusal("it is XML but not an SVG picture");
                rootSeen = true;
            } else if (depth == 2 && xml.name() == QLatin1String("metadata") && xml.namespaceUri() == svgNamespace) {
                inMetadata = true;
            } else if (depth == 3 && inMetadata && xml.name() == element && xml.namespaceUri() == ours) {
                if (text)
                    return refusal("it holds two curves");
                inCurve = true;
                collected.clear();
            } else if (inCurve) {
                return refusal("its curve is damaged (it holds markup)");
            }
            break;
        case QXmlStreamReader::EndElement:
            if (inCurve && depth == 3) {
                inCurve = false;
                text = std::move(collected);
                collected.clear();
            }
            if (depth == 2)
                inMetadata = false;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (inCurve) {
                collected += xml.text().toUtf8().toStdString();
                if (collected.size() > Unit1::largestCurveText)
                    return refusal(QStringLiteral("its curve is longer than %1 MiB")
                                       .arg(Unit1::largestCurveText >> 20));
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return refusal("it is cut short");
        return refusal(QStringLiteral("it is not well-formed XML (line %1: %2)")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
    }
    if (!rootSeen)
        return refusal("it is not an SVG picture");
    if (!text)
        return refusal(noCurve);
    return fromText(*text);
}

// Never interpreted: its streams may be anything. The program's XMP packet
// is written uncompressed, so the bytes are scanned for its property.
Outcome curveInPdf(QFile &file)
{
    const qint64 size = file.size();
    if (!file.seek(std::max<qint64>(0, size - pdfTail)))
        return refusal("it is cut short");
    const QByteArray tail = file.read(pdfTail);
    if (!tail.contains("%%EOF"))
        return refusal("it is cut short (it does not end as a PDF does)");
    // Read, not mapped: a file cut short by another program while it is
    // scanned would end the program at the missing page.
    file.seek(0);
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return refusal("it could not be read whole");
    // Another program that changes the file (exiftool setting its title)
    // appends a revision after the "%%EOF" that ends the last one, and may
    // repeat the metadata there: the latest revision that holds the curve
    // holds it as it is now. Within one revision, two are one too many.
    // Walked from the end, one revision at a time: a file of nothing but
    // markers costs no memory.
    bool twice = false;
    std::optional<QByteArrayView> found;
    for (qsizetype end = bytes.size(); end > 0 && !found && !twice;) {
        // The revision that ends here begins after the marker that ends
        // before it.
        const qsizetype marker = end >= 6 ? bytes.lastIndexOf("%%EOF", end - 6) : -1;
        const qsizetype start = marker < 0 ? 0 : marker + 5;
        found = curveInXmp(QByteArrayView(bytes).sliced(start, end - start), &twice);
        end = start;
    }
    Outcome outcome;
    if (twice)
        outcome = refusal("it holds two curves");
    else if (!found)
        outcome = refusal(noCurve);
    else if (found->size() > qsizetype(Unit1::largestCurveText))
        outcome = refusal(QStringLiteral("its curve is longer than %1 MiB").arg(Unit1::largestCurveText >> 20));
    else
        outcome = fromText(std::string_view(found->data(), std::size_t(found->size())));
    return outcome;
}

// The count on the first line, the coordinates on the second; a line end
// after the second (or only) line is no part of it.
Outcome curveInText(QFile &file, const Unit1::TFormatSettings &settings)
{
    if (file.size() > largestTextFile)
        return refusal(QStringLiteral("it is no picture, and larger than a text file of points (%1 MiB)")
                           .arg(largestTextFile >> 20));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return refusal("it could not be read whole");
    if (bytes.isEmpty())
        return refusal("it is empty");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (bytes.contains('\0') || utf8.hasError())
        return refusal("it is neither a picture nor a text file");
    std::string text = bytes.toStdString();
    // Notepad's UTF-8 begins with a byte-order mark: a marker, not the count.
    if (text.starts_with(utf8ByteOrderMark))
        text.erase(0, utf8ByteOrderMark.size());
    const auto dropLineEnd = [](std::string &line) {
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    };
    dropLineEnd(text);
    const std::size_t firstEnd = text.find('\n');
    std::string count = text.substr(0, firstEnd);
    std::string coordinates = firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1);
    if (coordinates.find('\n') != std::string::npos)
        return refusal("it holds more than two lines (a file of points holds the count on its first line "
                       "and the coordinates on its second)");
    if (!count.empty() && count.back() == '\r')
        count.pop_back();
    Unit1::SavedCurve curve;
    curve.points = Unit1::readPointList({count, coordinates}, settings).value_or(Unit1::PointTable{});
    curve.countText = std::move(count);
    curve.coordinatesText = std::move(coordinates);
    curve.decimalSeparator = settings.DecimalSeparator;
    return {std::move(curve), {}};
}

} // namespace

CurveFileRead readCurveFile(const QString &path, const Unit1::TFormatSettings &settings)
{
    const auto outcome = [&]() -> Outcome {
        QString why;
        const auto file = openRegularFile(path, why);
        if (!file)
            return refusal(why);
        if (file->size() > largestCurveFile)
            return refusal(QStringLiteral("it is larger than %1 MiB").arg(largestCurveFile >> 20));
        const QByteArray head = file->peek(1024);
        if (head.startsWith(QByteArray(pngSignature.data(), qsizetype(pngSignature.size()))))
            return curveInPng(*file);
        if (head.startsWith(QByteArray(pdfSignature.data(), qsizetype(pdfSignature.size()))))
            return curveInPdf(*file);
        // An editor may have put a byte order mark before the XML, or
        // written it all in UTF-16 (xmllint --encode UTF-16 does), which
        // begins with its mark; the XML reader knows the encoding by it.
        QByteArray start = head.startsWith(utf8ByteOrderMark) ? head.mid(utf8ByteOrderMark.size()).trimmed() : head.trimmed();
        for (const auto &[mark, encoding] : {std::pair{"\xff\xfe", QStringDecoder::Utf16LE},
                                             std::pair{"\xfe\xff", QStringDecoder::Utf16BE}}) {
            if (head.startsWith(mark)) {
                QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
                start = QString(utf16.decode(QByteArrayView(head).sliced(2))).toUtf8().trimmed();
            }
        }
        if (start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!DOCTYPE") ||
            start.startsWith("<!--"))
            return curveInSvg(*file);
        return curveInText(*file, settings);
    }();
    CurveFileRead read;
    read.curve = outcome.curve;
    read.reason = outcome.reason;
    if (!read.curve)
        read.message = aboutFile(QStringLiteral("The curve could not be read from"), path, read.reason);
    return read;
}
