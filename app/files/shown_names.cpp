// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/shown_names.h"

#include "files/file_name_bytes.h"

#include <QDir>

// Builds the one-line text in which a message quotes a file name. shownFileName first has
// invisible characters named, then control characters replaced by pictures, and aboutFile sets the
// result between what was attempted and the reason, closed by a full stop.
QString withInvisibleCharactersNamed(QStringView text)
{
    QString named;
    named.reserve(text.size());
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype start = index;
        char32_t code = text[index++].unicode();
        // A surrogate pair is read as one code point, so that U+E0001 is named whole as
        // "<U+E0001>".
        if (QChar::isHighSurrogate(code) && index < text.size() && text[index].isLowSurrogate())
            code = QChar::surrogateToUcs4(char16_t(code), text[index++].unicode());
        // Control characters and the line separator U+2028 fall in neither category tested here,
        // and pass unchanged to withControlPictures.
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Format || (category == QChar::Separator_Space && code != U' '))
            named += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        else
            named += text.sliced(start, index - start);
    }
    return named;
}

QString withControlPictures(QString text)
{
    // One unit replaces one unit, so the length stays: a tab, 0x09, becomes U+2409.
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20)
            c = QChar(char16_t(0x2400 + unit));
        else if (unit == 0x7f)
            c = QChar(u'\u2421');
        else if (unit == 0x85 || unit == 0x2028 || unit == 0x2029)
            c = QChar(u'\u2424');
    }
    return text;
}

QString shownFileName(const QString &path)
{
    const QString native = withControlPictures(withInvisibleCharactersNamed(QDir::toNativeSeparators(path)));
    QString shown;
    shown.reserve(native.size());
    for (const QChar unit : native) {
        if (const auto byte = byteOfFileNameCharacter(unit.unicode()))
            shown += QStringLiteral("<0x") + QString::number(*byte, 16).toUpper() + QLatin1Char('>');
        else
            shown += unit;
    }
    return shown;
}

QString withFullStop(const QString &sentence)
{
    // Only the last character counts; an empty sentence becomes a lone full stop.
    return sentence.endsWith(QLatin1Char('.')) ? sentence : sentence + QLatin1Char('.');
}

QString aboutFile(const QString &what, const QString &path, const QString &reason)
{
    // Joined, never formatted: the name and the reason may hold "%1".
    return withFullStop(what + QStringLiteral(" \"") + shownFileName(path) + QStringLiteral("\": ") + reason);
}
