// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/point_list_edit.h"

#include "plot/coordinate_tokens.h"
#include "plot/errors.h"
#include "plot/number_conversion.h"
#include "plot/shortest_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace Unit1 {

namespace {

// The scanner's positions are 32-bit; getCoords clamps a longer text the same way.
std::int32_t scannedLength(std::string_view text)
{
    return static_cast<std::int32_t>(
        std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max() - maxPoints * 2));
}

// Where a token lies in the text, 0-based, [begin, end).
struct Span {
    std::size_t begin, end;
};

// The first `tokens` tokens that the text reaches: one whose separating
// space is missing is not there, and neither is any after it.
std::vector<Span> tokenSpans(std::string_view text, std::size_t tokens)
{
    const std::int32_t length = scannedLength(text);
    std::vector<Span> spans;
    std::int32_t pos = 1;
    while (spans.size() < tokens && pos <= length + 1) {
        const std::int32_t end = scanToken(text, length, pos, nullptr);
        spans.push_back({std::size_t(pos) - 1, std::size_t(end) - 1});
        pos = end + 1;
    }
    return spans;
}

// The token's bytes as the conversions see them: without the commas.
std::string tokenValueText(std::string_view token)
{
    std::string value;
    for (const char c : token)
        if (c != ',')
            value += c;
    return value;
}

std::string_view trailingCommas(std::string_view token)
{
    const std::size_t last = token.find_last_not_of(',');
    return token.substr(last == std::string_view::npos ? 0 : last + 1);
}

bool readsAsX(std::string_view token, double x, const TFormatSettings &settings)
{
    try {
        return StrToFloat(tokenValueText(token), settings) == x;
    } catch (const Exception &) {
        return false;
    }
}

bool readsAsY(std::string_view token, double y)
{
    try {
        return StrToInt(tokenValueText(token)) == y;
    } catch (const Exception &) {
        return false;
    }
}

// x in plain digits, with the locale's decimal separator where it has a
// fraction; none when that does not read back as x.
std::optional<std::string> decimalText(double x, const TFormatSettings &settings)
{
    if (!std::isfinite(x))
        return std::nullopt;
    x += 0.0; // no "-0"
    // The shortest digits that give x back; plain digits where they are few.
    std::string text =
        shortestText(x, std::fabs(x) < 1e16 ? std::chars_format::fixed : std::chars_format::scientific);
    std::replace(text.begin(), text.end(), '.', settings.DecimalSeparator);
    if (text.find_first_of(", ") != std::string::npos || !readsAsX(text, x, settings))
        return std::nullopt;
    return text;
}

std::string yText(double y)
{
    if (!(y >= std::numeric_limits<std::int32_t>::min() && y <= std::numeric_limits<std::int32_t>::max()) ||
        y != std::floor(y))
        throw EConvertError("A y of the point list must be a whole number of 32 bits");
    return std::to_string(static_cast<std::int32_t>(y));
}

std::string writtenX(double x, const TFormatSettings &settings)
{
    std::optional<std::string> text = xText(x, settings);
    if (!text)
        throw EConvertError("This x cannot be typed under the locale's separators");
    return *std::move(text);
}

// The text of token k (even: an x, odd: a y) for its value in table.
std::string writtenToken(const PointTable &table, std::size_t k, const TFormatSettings &settings)
{
    const TablePoint &point = table[k / 2];
    return k % 2 == 0 ? writtenX(point.x, settings) : yText(point.y);
}

bool tokenReads(std::string_view token, const PointTable &table, std::size_t k, const TFormatSettings &settings)
{
    const TablePoint &point = table[k / 2];
    return k % 2 == 0 ? readsAsX(token, point.x, settings) : readsAsY(token, point.y);
}

// Whether the count text reads to this many points: any count of none or
// fewer reads none.
bool countReads(const std::string &count, std::size_t points)
{
    try {
        const std::int32_t read = StrToInt(count);
        return points == 0 ? read <= 0 : read == static_cast<std::int64_t>(points);
    } catch (const Exception &) {
        return false;
    }
}

void checkTable(const PointTable &table)
{
    if (table.size() > std::size_t(maxPoints))
        throw EConvertError(std::to_string(table.size()) + " points are more than the " + std::to_string(maxPoints) +
                            " that can be plotted");
}

// What the editor gives out must read to the table intended, or nothing is given.
PointListTexts checked(PointListTexts texts, const PointTable &intended, const TFormatSettings &settings)
{
    const std::optional<PointTable> read = readPointList(texts, settings);
    if (!read || *read != intended)
        throw EConvertError("The point list could not be written so that it reads back");
    return texts;
}

} // namespace

std::optional<PointTable> readPointList(const PointListTexts &texts, const TFormatSettings &settings)
{
    try {
        const std::int32_t count = StrToInt(texts.count);
        if (count > maxPoints)
            return std::nullopt;
        PointTable table;
        const std::string_view text = texts.coordinates;
        const std::int32_t length = scannedLength(text);
        std::int32_t pos = 1;
        std::string token;
        for (std::int32_t p = 0; p < count; ++p) {
            TablePoint point{};
            token.clear();
            pos = scanToken(text, length, pos, &token) + 1;
            point.x = StrToFloat(token, settings);
            token.clear();
            pos = scanToken(text, length, pos, &token) + 1;
            point.y = StrToInt(token);
            table.push_back(point);
        }
        return table;
    } catch (const Exception &) {
        return std::nullopt;
    }
}

std::optional<std::string> xText(double x, const TFormatSettings &settings)
{
    if (std::optional<std::string> text = decimalText(x, settings))
        return text;
    // No separator needed: the digits as a whole number and a power of ten
    // ("122e-1"), which every locale reads. Only a value read from such a
    // token needs it where the decimal separator is the comma.
    if (!std::isfinite(x))
        return std::nullopt;
    x += 0.0;
    const std::string scientific = shortestText(x, std::chars_format::scientific);
    const std::string_view shortest(scientific);
    const std::size_t e = shortest.find('e');
    std::string mantissa;
    for (const char c : shortest.substr(0, e))
        if (c != '.')
            mantissa += c;
    const std::size_t digitCount = mantissa.size() - (mantissa.front() == '-' ? 1 : 0);
    const long exponent = std::stol(std::string(shortest.substr(e + 1))) - long(digitCount) + 1;
    // Appended piece by piece: GCC 12 takes "e" + a temporary string for an
    // overlapping copy at -O2 and up, and warns.
    std::string text = mantissa;
    if (exponent != 0) {
        text += 'e';
        text += std::to_string(exponent);
    }
    if (!readsAsX(text, x, settings))
        return std::nullopt;
    return text;
}

bool fractionsReadBack(const TFormatSettings &settings)
{
    return decimalText(0.5, settings).has_value();
}

PointListTexts textsReadingTo(const PointListTexts &texts, const PointTable &table, const TFormatSettings &settings)
{
    checkTable(table);
    PointListTexts result;
    result.count = countReads(texts.count, table.size()) ? texts.count : std::to_string(table.size());

    const std::string_view text = texts.coordinates;
    const std::size_t tokens = 2 * table.size();
    const std::vector<Span> spans = tokenSpans(text, tokens);
    const auto tokenAt = [&](std::size_t k) { return text.substr(spans[k].begin, spans[k].end - spans[k].begin); };
    // The commas the list puts after token k: those of the nearest token
    // before it in the same place (an x's for an x, a y's for a y) that has
    // a token after it in the text, else of the nearest such token, else
    // one comma. A token that ended the text, or stood empty, takes them
    // when tokens follow it now.
    const auto listSeparator = [&](std::size_t k) -> std::string_view {
        const std::size_t before = std::min(k, spans.size() - (spans.empty() ? 0 : 1));
        for (const bool samePlace : {true, false})
            for (std::size_t j = before; j-- > 0;)
                if ((!samePlace || j % 2 == k % 2) && !tokenAt(j).empty())
                    return trailingCommas(tokenAt(j));
        return ",";
    };
    std::string &out = result.coordinates;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const std::string_view token = tokenAt(k);
        out.append(text.substr(copied, spans[k].begin - copied));
        const bool reads = tokenReads(token, table, k, settings);
        out.append(reads ? token : std::string_view(writtenToken(table, k, settings)));
        const bool endedTheText = k + 1 == spans.size() && spans.size() < tokens;
        if (trailingCommas(token).empty() && k + 1 < tokens && (token.empty() || endedTheText))
            out.append(listSeparator(k));
        else if (!reads)
            out.append(trailingCommas(token));
        copied = spans[k].end;
    }
    if (spans.size() == tokens) {
        out.append(text.substr(std::min(copied, text.size())));
    } else {
        // The text ended before the last token: the rest goes after it.
        for (std::size_t k = spans.size(); k < tokens; ++k) {
            out += ' ';
            out += writtenToken(table, k, settings);
            if (k + 1 < tokens)
                out.append(listSeparator(k));
        }
    }
    return checked(std::move(result), table, settings);
}

PointListTexts movePoint(const PointListTexts &texts, const PointTable &table, std::size_t p, TablePoint to,
                         const TFormatSettings &settings)
{
    if (p >= table.size())
        throw EConvertError("There is no point " + std::to_string(p + 1) + " to move");
    PointListTexts result = textsReadingTo(texts, table, settings);
    PointTable moved = table;
    moved[p] = to;
    const std::vector<Span> spans = tokenSpans(result.coordinates, 2 * table.size());
    // The y first: its span lies after the x's, so the x's stays where it is.
    for (const std::size_t k : {2 * p + 1, 2 * p}) {
        const std::string_view token =
            std::string_view(result.coordinates).substr(spans[k].begin, spans[k].end - spans[k].begin);
        if (tokenReads(token, moved, k, settings))
            continue;
        const std::string written = writtenToken(moved, k, settings) + std::string(trailingCommas(token));
        result.coordinates.replace(spans[k].begin, spans[k].end - spans[k].begin, written);
    }
    return checked(std::move(result), moved, settings);
}

PointListTexts insertPoint(const PointListTexts &texts, const PointTable &table, std::size_t at, TablePoint point,
                           const TFormatSettings &settings)
{
    if (table.size() >= std::size_t(maxPoints))
        throw EConvertError(std::to_string(maxPoints) + " points are the most that can be plotted");
    if (at > table.size())
        throw EConvertError("There is no point " + std::to_string(at) + " to insert after");
    PointListTexts result = textsReadingTo(texts, table, settings);
    PointTable inserted = table;
    inserted.insert(inserted.begin() + std::ptrdiff_t(at), point);
    result.count = std::to_string(inserted.size());

    std::string &text = result.coordinates;
    const std::vector<Span> spans = tokenSpans(text, 2 * table.size());
    const auto tokenAt = [&](std::size_t k) {
        return std::string_view(text).substr(spans[k].begin, spans[k].end - spans[k].begin);
    };
    // The new tokens take the list's own separators: an x the commas of a
    // neighbour's x; a y followed by a point those of a y that is (or, in a
    // list of one point, of its x); the last y those the list ends with.
    if (table.empty()) {
        // Whatever the text held was not read; it stays after the point.
        text = writtenX(point.x, settings) + ", " + yText(point.y) + (text.empty() ? "" : " " + text);
        return checked(std::move(result), inserted, settings);
    }
    const std::size_t last = table.size() - 1;
    const std::string xCommas(trailingCommas(tokenAt(2 * (at > 0 ? at - 1 : 0))));
    const std::string betweenPoints(
        trailingCommas(last > 0 ? tokenAt(2 * std::min(at > 0 ? at - 1 : 0, last - 1) + 1) : tokenAt(0)));
    const std::string x = writtenX(point.x, settings) + xCommas;
    if (at == 0) {
        text.insert(0, x + ' ' + yText(point.y) + betweenPoints + ' ');
    } else if (at <= last) {
        text.insert(spans[2 * at - 1].end, ' ' + x + ' ' + yText(point.y) + betweenPoints);
    } else {
        // After the last point: it now has one after it, and the new one ends the list.
        const std::string_view endCommas = trailingCommas(tokenAt(2 * last + 1));
        const std::string y = yText(point.y) + std::string(endCommas);
        text.insert(spans[2 * last + 1].end, (endCommas.empty() ? betweenPoints : "") + ' ' + x + ' ' + y);
    }
    return checked(std::move(result), inserted, settings);
}

PointListTexts removePoint(const PointListTexts &texts, const PointTable &table, std::size_t p,
                           const TFormatSettings &settings)
{
    if (p >= table.size())
        throw EConvertError("There is no point " + std::to_string(p + 1) + " to remove");
    PointListTexts result = textsReadingTo(texts, table, settings);
    PointTable removed = table;
    removed.erase(removed.begin() + std::ptrdiff_t(p));
    result.count = std::to_string(removed.size());

    std::string &text = result.coordinates;
    const std::vector<Span> spans = tokenSpans(text, 2 * table.size());
    if (p + 1 < table.size()) {
        // The point's two tokens with the spaces after them.
        text.erase(spans[2 * p].begin, spans[2 * p + 2].begin - spans[2 * p].begin);
    } else if (p > 0) {
        // The last point with the space before it: the one before keeps its commas.
        text.erase(spans[2 * p - 1].end, spans[2 * p + 1].end - spans[2 * p - 1].end);
    } else {
        text.erase(0, std::min(spans[1].end + 1, text.size()));
    }
    return checked(std::move(result), removed, settings);
}

} // namespace Unit1

namespace Unit1 {

std::optional<std::pair<std::string, std::string>> pointTokens(const std::string &coordinates, std::size_t p)
{
    if (p >= std::size_t(maxPoints))
        return std::nullopt;
    // The scanner's positions are 32-bit: a longer text counts as far as they reach.
    const auto length = std::int32_t(std::min<std::size_t>(coordinates.size(), std::size_t(std::numeric_limits<std::int32_t>::max() - 1)));
    std::int32_t pos = 1;
    std::pair<std::string, std::string> tokens;
    for (std::size_t t = 0; t <= 2 * p + 1; ++t) {
        if (pos > length)
            return std::nullopt;
        std::string token;
        const std::int32_t end = scanToken(coordinates, length, pos, &token);
        if (t == 2 * p)
            tokens.first = std::move(token);
        else if (t == 2 * p + 1)
            tokens.second = std::move(token);
        pos = end + 1;
    }
    return tokens;
}

} // namespace Unit1
