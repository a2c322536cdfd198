// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/file_name_bytes.h"

#include <QFile>

#ifndef _WIN32
namespace {

// Turns the bytes of a POSIX name into a QString and back. Going in, each valid UTF-8 sequence
// becomes its character and each other byte one lone surrogate, counted up from this constant:
// 0x80 gives U+DC80, 0xE9 gives U+DCE9. Going back subtracts the same constant, so both directions
// must agree on it. On Windows both go through Qt's own encoding and no character stands for a
// byte.
constexpr char16_t firstByteSurrogate = 0xDC80;

// The length of the UTF-8 sequence that starts at bytes[at], or 0 where
// none does: overlong forms, surrogates and code points past U+10FFFF are no
// UTF-8.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    // Only the second byte's range depends on the lead: E0 80 to E0 9F and F0 80 to F0 8F would be
    // overlong, ED A0 begins the surrogates, and F4 90 lies past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Checked before any later byte is read, so that a sequence cut off by the end of the name
    // counts as none.
    if (at + length > bytes.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace
#endif

QString fileNameFromBytes(QByteArrayView bytes)
{
#ifdef _WIN32
    return QFile::decodeName(bytes.toByteArray());
#else
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, at);
        if (length == 0) {
            // Takes one byte and tries again at the next: in "caf\xe9.png" the E9 becomes U+DCE9
            // and the dot is still read as itself. The byte is at least 0x80 here, as smaller ones
            // have length 1.
            name += QChar(char16_t(firstByteSurrogate + (static_cast<unsigned char>(bytes[at]) - 0x80)));
            ++at;
        } else {
            // Decoded here: Qt's decoders drop a byte-order mark that starts
            // the piece, and so a character of the name.
            static constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
            char32_t code = static_cast<unsigned char>(bytes[at]) & leadBits[length];
            for (qsizetype i = 1; i < length; ++i)
                code = code << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
            if (QChar::requiresSurrogates(code)) {
                name += QChar(QChar::highSurrogate(code));
                name += QChar(QChar::lowSurrogate(code));
            } else {
                name += QChar(char16_t(code));
            }
            at += length;
        }
    }
    return name;
#endif
}

std::optional<QByteArray> bytesOfFileName(const QString &name)
{
#ifdef _WIN32
    return QFile::encodeName(name);
#else
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar unit = name[at];
        // Pairs come first, because a low half can lie in the range of the byte surrogates:
        // U+1F4A9 is D83D DCA9, and its second unit alone would be taken for byte 0xA9.
        if (unit.isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
            bytes += QStringView(name).sliced(at, 2).toUtf8();
            ++at;
        } else if (const auto byte = byteOfFileNameCharacter(unit.unicode())) {
            bytes += char(*byte);
        } else if (unit.isSurrogate()) {
            return std::nullopt;
        } else {
            bytes += QStringView(name).sliced(at, 1).toUtf8();
        }
    }
    return bytes;
#endif
}

std::optional<unsigned char> byteOfFileNameCharacter(char16_t unit)
{
#ifdef _WIN32
    Q_UNUSED(unit);
    return std::nullopt;
#else
    if (unit >= firstByteSurrogate && unit <= 0xDCFF)
        return static_cast<unsigned char>(0x80 + (unit - firstByteSurrogate));
    return std::nullopt;
#endif
}
