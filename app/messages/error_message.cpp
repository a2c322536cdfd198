// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "messages/error_message.h"

#include "files/shown_names.h"

#include "plot/errors.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>

namespace {

constexpr char16_t leftToRightMark = u'\u200E';
constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t popDirectionalIsolate = u'\u2069';

char32_t codePointAt(QStringView text, qsizetype &index)
{
    const QChar unit = text[index++];
    if (unit.isHighSurrogate() && index < text.size() && text[index].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index++]);
    return unit.unicode();
}

bool canReorder(QChar::Direction direction)
{
    switch (direction) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool needsIsolating(QStringView quote)
{
    for (qsizetype index = 0; index < quote.size();) {
        if (canReorder(QChar::direction(codePointAt(quote, index))))
            return true;
    }
    return false;
}

// One paragraph of the quote as an isolate that nothing inside can close or
// leave open: an extra opening for every closing the piece does not match,
// and a closing for every opening it leaves.
void appendIsolated(QString &out, QStringView piece)
{
    qsizetype open = 0;
    qsizetype unmatchedClosings = 0;
    for (const QChar unit : piece) {
        switch (unit.direction()) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++open;
            break;
        case QChar::DirPDI:
            if (open > 0)
                --open;
            else
                ++unmatchedClosings;
            break;
        default:
            break;
        }
    }
    out += QString(1 + unmatchedClosings, QChar(firstStrongIsolate));
    out += piece;
    out += QString(1 + unmatchedClosings + open, QChar(popDirectionalIsolate));
}

// A paragraph separator ends every isolate and embedding, so each paragraph
// of the quote is isolated on its own.
bool endsParagraph(QChar unit)
{
    return unit.direction() == QChar::DirB;
}

// Every character, a byte-order mark at the start included: QString's own
// decoding drops one there, and a quote that starts with one is text.
QString decodedUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace

ErrorMessage errorMessageOf(const Unit1::Exception &error)
{
    const std::string &bytes = error.Message();
    const std::size_t start = std::min(error.quoteStart(), bytes.size());
    const std::size_t length = std::min(error.quoteLength(), bytes.size() - start);
    // Decoded piece by piece, so that the quote's place is known in UTF-16.
    const QString before = decodedUtf8(std::string_view(bytes).substr(0, start));
    const QString quote = decodedUtf8(std::string_view(bytes).substr(start, length));
    const QString after = decodedUtf8(std::string_view(bytes).substr(start + length));
    return {before + quote + after, before.size(), quote.size()};
}

QString displayText(const ErrorMessage &message)
{
    const QStringView text(message.text);
    const QStringView quote = text.mid(message.quoteStart, message.quoteLength);
    if (!needsIsolating(quote))
        return message.text;

    // The message is English whatever the quote holds: every paragraph
    // starts left to right, where Qt would take its direction from the
    // first strong character, isolated or not.
    QString out;
    out.reserve(text.size() + 8);
    out += QChar(leftToRightMark);
    out += text.first(message.quoteStart);
    qsizetype pieceStart = 0;
    for (qsizetype index = 0; index < quote.size(); ++index) {
        if (endsParagraph(quote[index])) {
            appendIsolated(out, quote.sliced(pieceStart, index - pieceStart));
            out += quote[index];
            out += QChar(leftToRightMark);
            pieceStart = index + 1;
        }
    }
    appendIsolated(out, quote.sliced(pieceStart));
    out += text.sliced(message.quoteStart + message.quoteLength);
    return out;
}

ErrorMessage withShortenedQuote(const ErrorMessage &message, qsizetype keep)
{
    if (keep < 0 || message.quoteLength <= keep)
        return message;
    const QStringView text(message.text);
    const QStringView quote = text.mid(message.quoteStart, message.quoteLength);
    qsizetype headLength = keep - keep / 2;
    qsizetype tailStart = quote.size() - keep / 2;
    if (headLength > 0 && quote[headLength - 1].isHighSurrogate())
        --headLength;
    if (tailStart < quote.size() && quote[tailStart].isLowSurrogate())
        ++tailStart;

    QString shortQuote = quote.first(headLength).toString();
    shortQuote += QChar(u'\u2026');
    shortQuote += quote.sliced(tailStart);
    QString shortText = text.first(message.quoteStart).toString();
    shortText += shortQuote;
    shortText += text.sliced(message.quoteStart + message.quoteLength);
    return {shortText, message.quoteStart, shortQuote.size()};
}

ErrorMessage withBoundedCharacters(const ErrorMessage &message)
{
    const QStringView text(message.text);
    const QStringView quote = text.mid(message.quoteStart, message.quoteLength);
    QString bounded;
    bool cut = false;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, quote.data(), quote.size());
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0; start = end, end = characters.toNextBoundary()) {
        if (end - start <= maxCharacterLength) {
            bounded += quote.sliced(start, end - start);
            continue;
        }
        qsizetype keep = maxCharacterLength;
        if (quote[start + keep - 1].isHighSurrogate())
            --keep;
        bounded += quote.sliced(start, keep);
        bounded += QChar(u'\u2026');
        cut = true;
    }
    if (!cut)
        return message;
    QString out = text.first(message.quoteStart).toString();
    out += bounded;
    out += text.sliced(message.quoteStart + message.quoteLength);
    return {out, message.quoteStart, bounded.size()};
}

ErrorMessage withInvisibleCharactersNamed(const ErrorMessage &message)
{
    const QStringView text(message.text);
    const QStringView quote = text.mid(message.quoteStart, message.quoteLength);
    const QString named = ::withInvisibleCharactersNamed(quote);
    if (named == quote)
        return message;
    QString out = text.first(message.quoteStart).toString();
    out += named;
    out += text.sliced(message.quoteStart + message.quoteLength);
    return {out, message.quoteStart, named.size()};
}
