// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "plot/curve_text.h"

#include "plot/curve_option_table.h"
#include "plot/kept_numbers.h"
#include "plot/knot_vector.h"
#include "plot/shortest_numbers.h"
#include "plot/unit1.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

namespace Unit1 {

namespace {

constexpr std::string_view magic = "spline-curve";
constexpr char hexDigits[] = "0123456789ABCDEF";

bool kept(unsigned char c)
{
    return c >= 0x20 && c < 0x7f && c != '%' && c != '<' && c != '>' && c != '&' && c != '"' && c != '\'';
}

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kept(byte)) {
            out += c;
        } else {
            out += '%';
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xf];
        }
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Exactly the escaping above: a byte that should have been escaped, a
// lower-case or short escape, or an escape of a kept byte is refused, so
// that one text has one spelling.
std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte != '%') {
            if (!kept(byte))
                return std::nullopt;
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto decoded = static_cast<unsigned char>(high * 16 + low);
        if (kept(decoded))
            return std::nullopt;
        out += static_cast<char>(decoded);
        i += 2;
    }
    return out;
}

std::string number(double value)
{
    return shortestText(value);
}

std::optional<double> numberOf(std::string_view text)
{
    return keptNumberOf(text);
}

std::optional<int> wholeOf(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const char *const end = text.data() + text.size();
    if (text.empty() || text.front() == '+' || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The lines of a text, one at a time; each must end in "\n".
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    // The key the next line begins with: up to its first space, or all of
    // it (cut short too).
    std::string_view nextKey() const
    {
        const std::string_view line = rest_.substr(0, rest_.find('\n'));
        return line.substr(0, line.find(' '));
    }
    // The value of the next line if it is "key value"; none otherwise.
    std::optional<std::string_view> value(std::string_view key)
    {
        attempted_ = number_ + 1;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = rest_.substr(0, end);
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
            return std::nullopt;
        rest_.remove_prefix(end + 1);
        ++number_;
        return line.substr(key.size() + 1);
    }
    bool atEnd() const { return rest_.empty(); }
    // The line last asked for, counted from 1.
    int lineNumber() const { return attempted_; }
    int linesRead() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
    int attempted_ = 0;
};

CurveTextRead refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

} // namespace

std::string curveText(const SavedCurve &curve)
{
    std::string text;
    text += std::string(magic) + ' ' + std::to_string(curveTextVersion) + '\n';
    text += "count " + escaped(curve.countText) + '\n';
    text += "coordinates " + escaped(curve.coordinatesText) + '\n';
    text += "decimal-separator " + escaped(std::string_view(&curve.decimalSeparator, 1)) + '\n';
    text += "points " + std::to_string(curve.points.size()) + '\n';
    for (const TablePoint &point : curve.points)
        text += "point " + number(point.x) + ' ' + number(point.y) + '\n';
    for (const CurveOption &option : curveOptionTable()) {
        const std::string value = option.valueOf(curve.options);
        if (option.keptOnlyWhenSet && value == option.defaultValue)
            continue;
        text += std::string(option.key) + ' ' + value + '\n';
    }
    return text;
}

CurveTextRead readCurveText(std::string_view text)
{
    if (text.size() > largestCurveText)
        return refused("its curve is longer than " + std::to_string(largestCurveText >> 20) + " MiB");
    Lines lines(text);
    const auto version = lines.value(magic);
    if (!version)
        return refused("its curve does not begin with \"spline-curve\" and a version");
    const auto versionNumber = wholeOf(*version, 1, 1 << 30);
    if (!versionNumber)
        return refused("its curve's version is not a number");
    if (*versionNumber != curveTextVersion)
        return refused("its curve is of version " + std::to_string(*versionNumber) +
                       ", which this program does not read (it reads version " + std::to_string(curveTextVersion) +
                       ")");
    const auto broken = [&](std::string_view what) {
        return refused("its curve is damaged at line " + std::to_string(lines.lineNumber()) + " (" +
                       std::string(what) + ")");
    };

    SavedCurve curve;
    const auto textField = [&](std::string_view key, std::string &into) {
        const auto value = lines.value(key);
        if (!value)
            return false;
        auto decoded = unescaped(*value);
        if (!decoded)
            return false;
        into = std::move(*decoded);
        return true;
    };
    // The points' block: "points N", then its N "point x y" lines.
    const auto pointsBlock = [&]() -> std::optional<std::string_view> {
        const auto count = lines.value("points");
        const auto pointCount = count ? wholeOf(*count, 0, maxPoints) : std::nullopt;
        if (!pointCount)
            return "the number of points";
        for (int p = 0; p < *pointCount; ++p) {
            const auto point = lines.value("point");
            const std::size_t space = point ? point->find(' ') : std::string_view::npos;
            const auto x = space == std::string_view::npos ? std::nullopt : numberOf(point->substr(0, space));
            const auto y = space == std::string_view::npos ? std::nullopt : numberOf(point->substr(space + 1));
            // A y is read as a whole number of 32 bits: a point with any
            // other is one no coordinates text reads to.
            if (!x || !y || *y != std::floor(*y) || *y < std::numeric_limits<std::int32_t>::min() ||
                *y > std::numeric_limits<std::int32_t>::max())
                return "a point";
            curve.points.push_back({*x, *y});
        }
        return std::nullopt;
    };

    // Each line once, in any order: a file another version wrote lists
    // them as it likes. An option it leaves out has its default.
    bool count = false, coordinates = false, separator = false, points = false;
    std::vector<bool> optionGiven(curveOptionTable().size());
    int knotsLine = 0;
    while (!lines.atEnd()) {
        const std::string_view key = lines.nextKey();
        if (key == "count") {
            // Read first, so that a second one is told at its own line.
            if (!textField(key, curve.countText) || count)
                return broken("the count");
            count = true;
        } else if (key == "coordinates") {
            if (!textField(key, curve.coordinatesText) || coordinates)
                return broken("the coordinates");
            coordinates = true;
        } else if (key == "decimal-separator") {
            std::string text;
            if (!textField(key, text) || separator || text.size() != 1)
                return broken("the decimal separator");
            curve.decimalSeparator = text.front();
            separator = true;
        } else if (key == "points") {
            if (points) {
                lines.value(key);
                return broken("the number of points");
            }
            if (const auto why = pointsBlock())
                return broken(*why);
            points = true;
        } else if (key == "point") {
            // Only inside the points' block.
            lines.value(key);
            return broken("a point");
        } else if (const CurveOption *option = curveOptionNamed(key)) {
            const std::size_t index = std::size_t(option - curveOptionTable().data());
            const auto value = lines.value(key);
            // An option kept only when set is never written at its default.
            if (optionGiven[index] || !value || (option->keptOnlyWhenSet && *value == option->defaultValue) ||
                !option->setValue(curve.options, *value))
                return broken(option->whatItHolds);
            optionGiven[index] = true;
            if (option->key == "knots")
                knotsLine = lines.lineNumber();
        } else {
            // A newer version's line, maybe: never dropped, or the file
            // would open as another curve than it holds.
            lines.value(key);
            std::string shown = escaped(key.substr(0, 40));
            if (key.size() > 40)
                shown += "...";
            return refused("its curve has a line \"" + shown + "\" (line " + std::to_string(lines.lineNumber()) +
                           ") that this program does not know");
        }
    }
    const auto missing = [](std::string_view what) {
        return refused("its curve is damaged (" + std::string(what) + " is missing)");
    };
    if (!count)
        return missing("the count");
    if (!coordinates)
        return missing("the coordinates");
    if (!separator)
        return missing("the decimal separator");
    if (!points)
        return missing("the number of points");
    // Knots are kept only where they fit the points and the kind.
    if (knotsLine && knotsRefusal(curve.options.kind.knots, curve.options.kind, std::int32_t(curve.points.size())))
        return refused("its curve is damaged at line " + std::to_string(knotsLine) + " (the knots)");
    return {std::move(curve), {}};
}

} // namespace Unit1
