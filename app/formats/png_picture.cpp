// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "formats/png_picture.h"

#include "picture/drawing_record.h"
#include "picture/record_picture.h"

#include "kept/png_crc.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cstdint>

namespace {

// The colours the rasteriser may draw: the record's, with no smoothing
// between them. None when they do not fit a palette.
bool fitsAPalette(const DrawingRecord &record)
{
    QSet<QRgb> colours{record.blankColor()};
    for (const DrawingRecord::Step &step : record.steps()) {
        if (step.kind == DrawingRecord::Step::Kind::Rectangle)
            colours.insert(step.brush);
        if (step.kind != DrawingRecord::Step::Kind::Resize)
            colours.insert(step.pen.color);
        if (colours.size() > 256)
            return false;
    }
    return true;
}

// The picture with a palette, in the order its colours first appear row by
// row (the order Qt's own conversion gives), drawn from a band of rows at a
// time. Null without memory, or if more colours appear than a palette holds.
QImage paletteImageOf(const TiledPicture &picture)
{
    const QSize size = picture.size();
    QImage indexed(size, QImage::Format_Indexed8);
    QImage band(size.width(), TiledPicture::tileSize, QImage::Format_RGB32);
    if (indexed.isNull() || band.isNull())
        return {};
    QList<QRgb> table;
    QRgb lastColour = 0;
    int lastIndex = -1;
    for (int top = 0; top < size.height(); top += TiledPicture::tileSize) {
        const int rows = std::min(TiledPicture::tileSize, size.height() - top);
        {
            QPainter painter(&band);
            painter.translate(0, -top);
            picture.paint(painter, QRect(0, top, size.width(), rows));
        }
        for (int y = 0; y < rows; ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(band.constScanLine(y));
            uchar *to = indexed.scanLine(top + y);
            for (int x = 0; x < size.width(); ++x) {
                const QRgb colour = from[x] | 0xff000000u;
                if (lastIndex < 0 || colour != lastColour) {
                    lastIndex = int(table.indexOf(colour));
                    if (lastIndex < 0) {
                        if (table.size() == 256)
                            return {};
                        lastIndex = int(table.size());
                        table.append(colour);
                    }
                    lastColour = colour;
                }
                to[x] = uchar(lastIndex);
            }
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

void appendBigEndian(QByteArray &bytes, std::uint32_t value)
{
    bytes.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

} // namespace

unsigned long pngCrc(const unsigned char *bytes, std::size_t size, unsigned long crc)
{
    return kept::pngCrc(bytes, size, std::uint32_t(crc));
}

QByteArray withTextChunk(QByteArray png, std::string_view keyword, std::string_view text)
{
    static constexpr char end[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    const QByteArray iend(end, sizeof end - 1);
    if (!png.endsWith(iend))
        return png;
    QByteArray chunk("iTXt");
    chunk.append(keyword.data(), qsizetype(keyword.size()));
    // The keyword's end, no compression, no language, no translated keyword.
    chunk.append('\0').append('\0').append('\0').append('\0').append('\0');
    chunk.append(text.data(), qsizetype(text.size()));
    QByteArray whole;
    appendBigEndian(whole, std::uint32_t(chunk.size() - 4));
    whole.append(chunk);
    appendBigEndian(whole, std::uint32_t(pngCrc(reinterpret_cast<const unsigned char *>(chunk.constData()),
                                                std::size_t(chunk.size()))));
    png.insert(png.size() - iend.size(), whole);
    return png;
}

QByteArray pngOf(const DrawingRecord &drawing, double devicePixelRatio, std::string_view keyword,
                 std::string_view text, QString &why)
{
    QImage image;
    {
        const TiledPicture picture = pictureOf(drawing, devicePixelRatio);
        // The same pixels with a palette: a quarter of the bytes to
        // compress, which makes the encoding four times faster.
        if (fitsAPalette(drawing))
            image = paletteImageOf(picture);
        if (image.isNull())
            image = picture.image();
    }
    if (image.isNull()) {
        why = QStringLiteral("not enough memory for the picture");
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (QImageWriter writer(&buffer, "png"); !writer.write(image)) {
        why = writer.errorString();
        return {};
    }
    buffer.close();
    if (text.empty())
        return bytes;
    return withTextChunk(std::move(bytes), keyword, text);
}
