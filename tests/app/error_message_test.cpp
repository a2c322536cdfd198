// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// How the error's message reaches the dialog: every byte decoded with the
// quote's place kept, the quote isolated only where its characters could
// reorder the sentence, and shortened without breaking a character.
#include "messages/error_message.h"

#include "plot/errors.h"
#include "plot/number_conversion.h"
#include "quoting/dialog_quote.h"
#include "window/error_dialog.h"

#include "support/table_cases.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ostream>
#include <string>

namespace {

using namespace std::string_literals;

const QString fsi(QChar(u'\u2068'));
const QString pdi(QChar(u'\u2069'));

ErrorMessage quoting(const QString &quote)
{
    return {'"' + quote + "\" is an invalid integer", 1, quote.size()};
}

TEST(ErrorMessageOf, KeepsEveryByteAndFindsTheQuoteInUtf16)
{
    // "é" is two bytes but one UTF-16 unit; U+1D11E is four bytes, two units.
    const std::string quote = "\xC3\xA9\0\xF0\x9D\x84\x9E"s;
    const auto error =
        testing_support::errorFrom([&] { Unit1::throwQuoting<Unit1::EConvertError>(quote, " is an invalid integer"); });
    ASSERT_TRUE(error);
    const ErrorMessage message = errorMessageOf(*error);
    EXPECT_EQ(message.text, QString::fromUtf8(error->Message().data(), qsizetype(error->Message().size())));
    EXPECT_EQ(message.quoteStart, 1);
    EXPECT_EQ(message.quoteLength, 4);
    EXPECT_EQ(message.text.mid(1, 4), QString::fromUtf16(u"\u00E9\u0000\U0001D11E", 4));
}

// A byte-order mark is a character of the quote, wherever it stands.
TEST(ErrorMessageOf, KeepsAByteOrderMarkAtAnyPlace)
{
    for (const std::string &quote : {"\xEF\xBB\xBF" "10"s, "1\xEF\xBB\xBF" "0"s}) {
        const auto error =
            testing_support::errorFrom([&] { Unit1::throwQuoting<Unit1::EConvertError>(quote, " is an invalid float"); });
        ASSERT_TRUE(error);
        const ErrorMessage message = errorMessageOf(*error);
        EXPECT_EQ(message.quoteLength, 3);
        EXPECT_EQ(message.text.mid(message.quoteStart, message.quoteLength).toUtf8().toStdString(), quote);
    }
}

struct NamedCase {
    const char *name;
    QString quote;
    QString shown;
    friend void PrintTo(const NamedCase &c, std::ostream *out) { *out << c.name; }
};

class WithInvisibleCharactersNamed : public testing::TestWithParam<NamedCase> {};

TEST_P(WithInvisibleCharactersNamed, NamesWhatShowsNothingAndKeepsTheRest)
{
    const NamedCase &c = GetParam();
    const ErrorMessage named = withInvisibleCharactersNamed(quoting(c.quote));
    EXPECT_EQ(named.text, '"' + c.shown + "\" is an invalid integer");
    EXPECT_EQ(named.text.mid(named.quoteStart, named.quoteLength), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, WithInvisibleCharactersNamed,
    ::testing::Values(NamedCase{"plain", QStringLiteral("1 0x"), QStringLiteral("1 0x")},
                      NamedCase{"byteOrderMark", QChar(u'\uFEFF') + QStringLiteral("10"), QStringLiteral("<U+FEFF>10")},
                      NamedCase{"zeroWidthSpace", QString::fromUtf16(u"1\u200B0"), QStringLiteral("1<U+200B>0")},
                      NamedCase{"noBreakSpace", QString::fromUtf16(u"1\u00A00"), QStringLiteral("1<U+00A0>0")},
                      NamedCase{"softHyphen", QString::fromUtf16(u"1\u00AD0"), QStringLiteral("1<U+00AD>0")},
                      NamedCase{"override", QString::fromUtf16(u"\u202E01"), QStringLiteral("<U+202E>01")},
                      NamedCase{"tagBeyondTheBmp", QString::fromUtf16(u"1\U000E0041"), QStringLiteral("1<U+E0041>")},
                      NamedCase{"lettersAndMarksKept", QString::fromUtf16(u"e\u0301\u05D0\U0001D11E"),
                                QString::fromUtf16(u"e\u0301\u05D0\U0001D11E")}),
    testing_support::CaseName());

struct IsolateCase {
    const char *name;
    QString quote;
    QString shown;
    friend void PrintTo(const IsolateCase &c, std::ostream *out) { *out << c.name; }
};

class DisplayText : public testing::TestWithParam<IsolateCase> {};

const QString lrm(QChar(u'\u200E'));

// An isolated quote also sets the paragraph's direction to the sentence's.
TEST_P(DisplayText, IsolatesOnlyWhatCouldReorderTheSentence)
{
    const IsolateCase &c = GetParam();
    const QString start = c.shown == c.quote ? QString() : lrm;
    EXPECT_EQ(displayText(quoting(c.quote)), start + '"' + c.shown + "\" is an invalid integer");
}

const QString rlo(QChar(u'\u202E'));
const QString rli(QChar(u'\u2067'));

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayText,
    testing::Values(IsolateCase{"empty", "", ""}, IsolateCase{"latin", "12,5 ab", "12,5 ab"},
                    IsolateCase{"cyrillic", u"\u0434\u0432\u0430"_qs, u"\u0434\u0432\u0430"_qs},
                    IsolateCase{"override", rlo + "12", fsi + rlo + "12" + pdi},
                    IsolateCase{"arabicDigits", u"\u0661\u0662"_qs, fsi + u"\u0661\u0662"_qs + pdi},
                    // A closing of the user's own must not close the program's isolate.
                    IsolateCase{"strayClosing", pdi + rlo, fsi + fsi + pdi + rlo + pdi + pdi},
                    // An isolate the user leaves open is closed before the sentence goes on.
                    IsolateCase{"openIsolate", rli + "1", fsi + rli + "1" + pdi + pdi},
                    // A paragraph separator ends every isolate, so each paragraph gets its own.
                    IsolateCase{"paragraphs", rlo + u"1\u20292"_qs + rlo, fsi + rlo + "1" + pdi + QChar(u'\u2029') + lrm + fsi + "2" + rlo + pdi}),
    testing_support::CaseName());

TEST(WithShortenedQuote, KeepsHeadAndTailAroundAnEllipsis)
{
    const ErrorMessage shortened = withShortenedQuote(quoting("abcdefghij"), 4);
    EXPECT_EQ(shortened.text, u"\"ab\u2026ij\" is an invalid integer"_qs);
    EXPECT_EQ(shortened.quoteStart, 1);
    EXPECT_EQ(shortened.quoteLength, 5);
}

TEST(WithShortenedQuote, LeavesAQuoteThatIsShortEnough)
{
    const ErrorMessage message = quoting("abcd");
    EXPECT_EQ(withShortenedQuote(message, 4).text, message.text);
}

TEST(WithShortenedQuote, NeverSplitsASurrogatePair)
{
    // Four clefs, two UTF-16 units each: cutting at an odd unit would split one.
    const QString clefs = QString(u"\U0001D11E"_qs).repeated(4);
    for (qsizetype keep = 0; keep < clefs.size(); ++keep) {
        const ErrorMessage shortened = withShortenedQuote(quoting(clefs), keep);
        const QString quote = shortened.text.mid(shortened.quoteStart, shortened.quoteLength);
        EXPECT_TRUE(quote.isValidUtf16()) << "keep " << keep;
        EXPECT_LE(quote.size(), keep + 1) << "keep " << keep;
    }
}

} // namespace

namespace {

// Characters (grapheme clusters) longer than a few marks are cut, with an
// ellipsis; ordinary ones, emoji sequences among them, stay as they are.
TEST(WithBoundedCharacters, CutsOnlyCharactersOfManyMarks)
{
    const QString acute(QChar(u'\u0301'));
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_qs;
    const ErrorMessage plain = quoting("e" + acute + family + "12");
    EXPECT_EQ(withBoundedCharacters(plain).text, plain.text);

    const ErrorMessage heavy = quoting("a" + acute.repeated(40) + "b" + acute.repeated(3));
    const ErrorMessage cut = withBoundedCharacters(heavy);
    const QString expectedQuote = "a" + acute.repeated(maxCharacterLength - 1) + QChar(u'\u2026') + "b" + acute.repeated(3);
    EXPECT_EQ(cut.text, '"' + expectedQuote + "\" is an invalid integer");
    EXPECT_EQ(cut.quoteStart, 1);
    EXPECT_EQ(cut.quoteLength, expectedQuote.size());
}

TEST(WithBoundedCharacters, NeverSplitsASurrogatePair)
{
    // U+1D167, a combining mark outside the BMP: two UTF-16 units each.
    const QString mark = u"\U0001D167"_qs;
    const ErrorMessage cut = withBoundedCharacters(quoting("a" + mark.repeated(40)));
    const QStringView quote = QStringView(cut.text).mid(cut.quoteStart, cut.quoteLength);
    EXPECT_EQ(quote, "a" + mark.repeated((maxCharacterLength - 1) / 2) + QChar(u'\u2026'));
    for (qsizetype i = 0; i < quote.size(); ++i)
        EXPECT_FALSE(quote[i].isHighSurrogate() && (i + 1 == quote.size() || !quote[i + 1].isLowSurrogate()));
}

} // namespace

namespace {

// The one table the page's test reads too: what the dialog shows for each
// count typed, and behind Show Details when it shortens the quote.
QJsonArray dialogQuoteCases()
{
    QFile file(QStringLiteral(SPLINE_DIALOG_QUOTE_CASES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cases")).toArray();
}

// A text of the table: its pieces joined, [text, n] n times.
QString expanded(const QJsonValue &pieces)
{
    QString text;
    for (const QJsonValue piece : pieces.toArray()) {
        if (piece.isArray())
            text += piece.toArray().at(0).toString().repeated(piece.toArray().at(1).toInt());
        else
            text += piece.toString();
    }
    return text;
}

TEST(DialogQuoteCases, AreWhatTheDialogShows)
{
    const QJsonArray cases = dialogQuoteCases();
    ASSERT_GE(cases.size(), 10);
    for (const QJsonValue entry : cases) {
        const QJsonObject c = entry.toObject();
        const QString name = c.value(QStringLiteral("name")).toString();
        const QByteArray count = expanded(c.value(QStringLiteral("count"))).toUtf8();
        const auto error = testing_support::errorFrom(
            [&] { Unit1::StrToInt(std::string_view(count.constData(), std::size_t(count.size()))); });
        ASSERT_TRUE(error) << name.toStdString();
        // As the dialog builds its text when it fits the screen.
        const ErrorMessage bounded = withBoundedCharacters(errorMessageOf(*error));
        const qsizetype longest = qsizetype(quoting::longestQuoteShown);
        EXPECT_EQ(errorDialogText(displayText(withShortenedQuote(bounded, longest))),
                  expanded(c.value(QStringLiteral("seen"))))
            << name.toStdString();
        EXPECT_EQ(bounded.quoteLength > longest ? errorDialogText(displayText(bounded)) : QString(),
                  expanded(c.value(QStringLiteral("whole"))))
            << name.toStdString();
    }
}

// The few characters the shared code knows without Unicode's tables are
// exactly those Qt's tables give.
TEST(DialogQuote, KnowsTheCharactersQtDoes)
{
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const auto unit = char16_t(code);
        const QChar::Direction direction = QChar::direction(code);
        EXPECT_EQ(quoting::endsParagraph(unit), direction == QChar::DirB) << unsigned(code);
        EXPECT_EQ(quoting::opensIsolate(unit),
                  direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI)
            << unsigned(code);
        EXPECT_EQ(quoting::closesIsolate(unit), direction == QChar::DirPDI) << unsigned(code);
    }
    // Nothing below Hebrew could reorder the sentence.
    for (char32_t code = 0; code < 0x0590; ++code) {
        const QChar::Direction direction = QChar::direction(code);
        const std::u16string unit(1, char16_t(code));
        EXPECT_FALSE(quoting::mightReorder(unit));
        for (const QChar::Direction reordering :
             {QChar::DirR, QChar::DirAL, QChar::DirAN, QChar::DirLRE, QChar::DirLRO, QChar::DirRLE, QChar::DirRLO,
              QChar::DirPDF, QChar::DirLRI, QChar::DirRLI, QChar::DirFSI, QChar::DirPDI})
            EXPECT_NE(direction, reordering) << unsigned(code);
    }
    EXPECT_TRUE(quoting::mightReorder(u"1\u05D0"));
}

} // namespace
