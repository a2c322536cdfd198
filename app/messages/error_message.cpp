// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "messages/error_message.h"

#include "files/shown_names.h"

#include "plot/errors.h"

#include "quoting/dialog_quote.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Turns an exception's UTF-8 message into UTF-16 text that knows where its quote lies, and
// reshapes that quote for display. The steps that shorten, bound or name characters each take a
// message and return one, rebuilt with the quote's new length, so they can be chained. The
// function that adds direction marks returns plain text without the range, so it has to come last.
char32_t codePointAt(QStringView text, qsizetype &index)
{
    const QChar unit = text[index++];
    if (unit.isHighSurrogate() && index < text.size() && text[index].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[index++]);
    return unit.unicode();
}

// True for right-to-left letters, Arabic numbers and the embedding, override and isolate controls.
// A quote without any of these cannot disturb the order of a left-to-right sentence.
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
    // The index is moved on by codePointAt, by two units for a surrogate pair, so the loop has no
    // step of its own.
    for (qsizetype index = 0; index < quote.size();) {
        if (canReorder(QChar::direction(codePointAt(quote, index))))
            return true;
    }
    return false;
}

// A view, not a copy: the text must outlive it.
std::u16string_view units(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

QString qString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The message with its quote replaced.
ErrorMessage withQuote(const ErrorMessage &message, const QString &quote)
{
    const QStringView text(message.text);
    QString out = text.first(message.quoteStart).toString();
    out += quote;
    out += text.sliced(message.quoteStart + message.quoteLength);
    return {out, message.quoteStart, quote.size()};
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
    // Both numbers are clamped to the message, as substr throws for a start past the end. With 10
    // bytes, a start of 8 and a length of 5 leave a quote of 2 bytes.
    const std::size_t start = std::min(error.quoteStart(), bytes.size());
    const std::size_t length = std::min(error.quoteLength(), bytes.size() - start);
    // Decoded piece by piece, so that the quote's place is known in UTF-16.
    const QString before = decodedUtf8(std::string_view(bytes).substr(0, start));
    const QString quote = decodedUtf8(std::string_view(bytes).substr(start, length));
    const QString after = decodedUtf8(std::string_view(bytes).substr(start + length));
    // The range is counted from the decoded pieces, since byte counts differ: an é is two bytes
    // but one UTF-16 unit.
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
    // Room for a few marks; a longer result only costs another allocation.
    out.reserve(text.size() + 8);
    out += QChar(quoting::leftToRightMark);
    out += text.first(message.quoteStart);
    out += qString(quoting::isolatedQuote(units(quote)));
    out += text.sliced(message.quoteStart + message.quoteLength);
    return out;
}

ErrorMessage withShortenedQuote(const ErrorMessage &message, qsizetype keep)
{
    // A negative keep means no limit. Lengths are UTF-16 units, and a quote that already fits
    // comes back untouched.
    if (keep < 0 || message.quoteLength <= keep)
        return message;
    const QStringView quote = QStringView(message.text).mid(message.quoteStart, message.quoteLength);
    return withQuote(message, qString(quoting::shortenedQuote(units(quote), std::size_t(keep))));
}

ErrorMessage withBoundedCharacters(const ErrorMessage &message)
{
    const QStringView quote = QStringView(message.text).mid(message.quoteStart, message.quoteLength);
    std::vector<std::size_t> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, quote.data(), quote.size());
    // Collects the offset just past each grapheme cluster; toNextBoundary gives -1 after the last,
    // which ends the loop. An e with a combining accent followed by x gives 2 and 3.
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
        ends.push_back(std::size_t(end));
    bool cut = false;
    const std::u16string bounded = quoting::withBoundedCharacters(units(quote), ends, cut);
    // Without a cut the message is returned as it came, sparing a rebuild.
    if (!cut)
        return message;
    return withQuote(message, qString(bounded));
}

ErrorMessage withInvisibleCharactersNamed(const ErrorMessage &message)
{
    const QStringView text(message.text);
    const QStringView quote = text.mid(message.quoteStart, message.quoteLength);
    // The QStringView argument selects the overload that works on bare text, so this is not a call
    // to itself.
    const QString named = ::withInvisibleCharactersNamed(quote);
    if (named == quote)
        return message;
    return withQuote(message, named);
}
