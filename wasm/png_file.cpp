// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

// What libpng's output buffer holds, and so each IDAT chunk but the last.
constexpr std::size_t idatSize = 8192;
// Qt's pictures are 96 dots per inch: 3780 dots per metre.
constexpr std::uint32_t dotsPerMetre = 3780;

// PNG stores its integers with the most significant byte first, whatever the machine's own order.
// The cast to char keeps the low eight bits of each shift, so 3780 (0x0EC4) is written as 00 00 0E
// C4.
void appendBigEndian(std::string &bytes, std::uint32_t value)
{
    bytes += char(value >> 24);
    bytes += char(value >> 16);
    bytes += char(value >> 8);
    bytes += char(value);
}

// A chunk is its data's length, a four-letter type, the data and a checksum. The length counts the
// data alone, while the checksum covers type and data.
void appendChunk(std::string &png, std::string_view type, std::string_view data)
{
    appendBigEndian(png, std::uint32_t(data.size()));
    // Taken after the length is written, so that the checksum leaves it out; an offset, since
    // appending may move the string's storage.
    const std::size_t start = png.size();
    png += type;
    png += data;
    const auto *bytes = reinterpret_cast<const Bytef *>(png.data() + start);
    appendBigEndian(png, std::uint32_t(crc32(0, bytes, uInt(png.size() - start))));
}

} // namespace

// An empty string means no file was made: no pixels, a count that does not match the size, more
// than 256 colours, or a zlib failure.
std::string pngFile(const std::vector<std::uint32_t> &argb, raster::Size size, std::string_view keyword,
                    std::string_view text)
{
    const auto width = std::size_t(size.width), height = std::size_t(size.height);
    if (width == 0 || height == 0 || argb.size() != width * height)
        return {};
    // The rows as palette indices, each after its filter byte (none).
    std::vector<std::uint32_t> palette;
    // The zero fill already sets each row's filter byte, so the loop writes only from the second
    // byte on.
    std::string raw(height * (width + 1), '\0');
    std::uint32_t lastColour = 0;
    int lastIndex = -1;
    for (std::size_t y = 0; y < height; ++y) {
        char *to = raw.data() + y * (width + 1) + 1;
        for (std::size_t x = 0; x < width; ++x) {
            // Alpha is forced to opaque, so pixels that differ only there share a palette entry.
            const std::uint32_t colour = argb[y * width + x] | 0xff000000u;
            // A run of one colour reuses the last index and skips the linear search.
            if (lastIndex < 0 || colour != lastColour) {
                const auto found = std::find(palette.begin(), palette.end(), colour);
                if (found == palette.end()) {
                    if (palette.size() == 256)
                        return {};
                    palette.push_back(colour);
                }
                // Searched afresh, because push_back may have invalidated the iterator found
                // before.
                lastIndex = int(std::find(palette.begin(), palette.end(), colour) - palette.begin());
                lastColour = colour;
            }
            to[x] = char(lastIndex);
        }
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(header, std::uint32_t(width));
    appendBigEndian(header, std::uint32_t(height));
    // The length is given because the literal holds zero bytes, which would otherwise end it
    // early.
    header += std::string("\x08\x03\x00\x00\x00", 5);
    appendChunk(png, "IHDR", header);
    std::string table;
    for (const std::uint32_t colour : palette) {
        table += char(colour >> 16);
        table += char(colour >> 8);
        table += char(colour);
    }
    appendChunk(png, "PLTE", table);
    std::string physical;
    appendBigEndian(physical, dotsPerMetre);
    appendBigEndian(physical, dotsPerMetre);
    physical += '\x01';
    appendChunk(png, "pHYs", physical);

    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(raw.data());
    stream.avail_in = uInt(raw.size());
    std::array<char, idatSize> buffer;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        // Z_OK here means the buffer filled before the stream ended, so the loop goes round with
        // it emptied: 20000 compressed bytes become chunks of 8192, 8192 and 3616.
        status = deflate(&stream, Z_FINISH);
        if (status != Z_OK && status != Z_STREAM_END) {
            deflateEnd(&stream);
            return {};
        }
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (produced > 0)
            appendChunk(png, "IDAT", std::string_view(buffer.data(), produced));
    }
    deflateEnd(&stream);

    if (!text.empty()) {
        std::string chunk(keyword);
        // The keyword's end, no compression, no language, no translated keyword.
        chunk += std::string(5, '\0');
        chunk += text;
        appendChunk(png, "iTXt", chunk);
    }
    appendChunk(png, "IEND", {});
    return png;
}
