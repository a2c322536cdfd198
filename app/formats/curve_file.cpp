// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "formats/curve_file.h"

#include "files/file_name_bytes.h"
#include "files/shown_names.h"

#include "kept/curve_in_file.h"
#include "kept/svg_curve_walk.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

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

Outcome outcomeOf(kept::FoundCurve found)
{
    if (!found.curve)
        return refusal(QString::fromStdString(found.why));
    return {std::move(found.curve), {}};
}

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

// Read to its end, so that a file cut short is known as one; Qt's reader
// says where the XML breaks its rules, the walk what it holds.
Outcome curveInSvg(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(true);
    kept::SvgCurveWalk walk;
    const auto viewOf = [](const QByteArray &utf8) { return std::string_view(utf8.constData(), std::size_t(utf8.size())); };
    bool going = true;
    while (going && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            going = walk.documentType();
            break;
        case QXmlStreamReader::EntityReference:
            going = walk.entityReference();
            break;
        case QXmlStreamReader::StartElement:
            going = walk.startElement(viewOf(xml.name().toUtf8()), viewOf(xml.namespaceUri().toUtf8()));
            break;
        case QXmlStreamReader::EndElement:
            walk.endElement();
            break;
        case QXmlStreamReader::Characters:
            going = walk.characters(viewOf(xml.text().toUtf8()));
            break;
        default:
            break;
        }
    }
    if (!going)
        return refusal(QString::fromUtf8(walk.why().data(), qsizetype(walk.why().size())));
    using Ending = kept::SvgCurveWalk::Ending;
    kept::FoundText found;
    if (!xml.hasError())
        found = walk.finish(Ending::whole);
    else if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        found = walk.finish(Ending::cutShort);
    else
        found = walk.finish(Ending::notWellFormed, xml.lineNumber(), viewOf(xml.errorString().toUtf8()));
    return outcomeOf(kept::curveOfText(found));
}

// The whole file, read (its size already bounded): a file cut short by
// another program while it is read is then known as one, where a mapped one
// would end the program at the missing page, and one that grows meanwhile
// is read no further.
std::optional<QByteArray> wholeOf(QFile &file)
{
    QByteArray bytes = file.read(file.size());
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

} // namespace

CurveFileRead readCurveFile(const QString &path, const Unit1::TFormatSettings &settings)
{
    const auto outcome = [&]() -> Outcome {
        QString why;
        const auto file = openRegularFile(path, why);
        if (!file)
            return refusal(why);
        const QByteArray head = file->peek(qint64(kept::fileHead));
        const kept::FileKind kind = kept::kindOf(std::string_view(head.constData(), std::size_t(head.size())));
        if (const auto tooLarge = kept::refusedBySize(kind, std::uint64_t(file->size())))
            return refusal(QString::fromUtf8(tooLarge->data(), qsizetype(tooLarge->size())));
        const auto bytes = wholeOf(*file);
        if (!bytes)
            return refusal("it could not be read whole");
        const std::string_view view(bytes->constData(), std::size_t(bytes->size()));
        switch (kind) {
        case kept::FileKind::png:
            return outcomeOf(kept::curveOfText(kept::curveTextInPng(view)));
        case kept::FileKind::pdf:
            return outcomeOf(kept::curveOfText(kept::curveTextInPdf(view)));
        case kept::FileKind::svg:
            return curveInSvg(*bytes);
        case kept::FileKind::text:
            break;
        }
        return outcomeOf(kept::curveOfTextFile(view, settings));
    }();
    CurveFileRead read;
    read.curve = outcome.curve;
    read.reason = outcome.reason;
    if (!read.curve)
        read.message = aboutFile(QStringLiteral("The curve could not be read from"), path, read.reason);
    return read;
}
