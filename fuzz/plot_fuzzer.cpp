// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Drives the conversions and the whole plot command with arbitrary texts. The
// input's first line is the count, the rest the coordinates; its first byte
// also picks the separators. Only the plotter's own errors may leave a call,
// and no click may issue more calls than its segments allow. Texts that read
// read the same through the point list editor, which leaves them as they are
// for their own points, and whose edits of them read back. The same click is
// made again with the curve of the kind the first byte names, its joins
// shown, and that curve turned into Bézier segments.
#include "plot/bspline_pieces.h"
#include "plot/curve_beziers.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/number_conversion.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"
#include "plot/unit1.h"

#include "support/null_area.h"
#include "support/recording_canvas.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr Unit1::TFormatSettings separatorChoices[] = {
    {'.', ','}, {',', '.'}, {',', ','}, {'.', '.'}, {',', ' '},
};

void convertAlone(std::string_view text, const Unit1::TFormatSettings &settings)
{
    try {
        Unit1::StrToInt(text);
    } catch (const Unit1::EConvertError &) {
    }
    try {
        Unit1::StrToFloat(text, settings);
    } catch (const Unit1::EConvertError &) {
    } catch (const Unit1::EOverflow &) {
    }
}

// Edits of texts that read to points: each must give texts that read back,
// or the editor would have thrown.
void editAlone(const Unit1::PointListTexts &texts, const Unit1::PointTable &plotted, std::uint8_t pick)
{
    const std::optional<Unit1::PointTable> read = Unit1::readPointList(texts, Unit1::DefaultFormatSettings);
    // What getCoords read, the editor's reading reads too.
    if (!read || *read != plotted)
        std::abort();
    const Unit1::PointTable &table = *read;
    if (Unit1::textsReadingTo(texts, table, Unit1::DefaultFormatSettings) != texts)
        std::abort();
    if (table.empty())
        return;
    const std::size_t p = pick % table.size();
    const Unit1::TablePoint near{table[p].x + 0.2, table[p].y > 0 ? table[p].y - 1 : table[p].y + 1};
    try {
        Unit1::movePoint(texts, table, p, near, Unit1::DefaultFormatSettings);
        Unit1::removePoint(texts, table, p, Unit1::DefaultFormatSettings);
        if (table.size() < std::size_t(Unit1::maxPoints))
            Unit1::insertPoint(texts, table, p, near, Unit1::DefaultFormatSettings);
        // The points in another order: the texts are made to read to them.
        Unit1::PointTable reversed(table.rbegin(), table.rend());
        Unit1::textsReadingTo(texts, reversed, Unit1::DefaultFormatSettings);
    } catch (const Unit1::EConvertError &) {
        // A value near one typed that cannot be written would be refused;
        // every finite x and every y of 32 bits can be.
        if (std::isfinite(near.x))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    Unit1::DefaultFormatSettings = separatorChoices[data[0] % std::size(separatorChoices)];

    const std::size_t newline = input.find('\n');
    const std::string_view countText = input.substr(0, newline);
    const std::string_view coordinatesText = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

    convertAlone(countText, Unit1::DefaultFormatSettings);
    convertAlone(coordinatesText, Unit1::DefaultFormatSettings);

    const Unit1::PointListTexts texts{std::string(countText), std::string(coordinatesText)};
    testing_support::NullArea area;
    // In the module's state, as the plot command draws; a curve beyond the
    // canvas's range stops, its points read.
    const Unit1::PlotOutcome plain = Unit1::plotCurve(Unit1::moduleState, area, texts, {});
    if (plain.pointsRead)
        editAlone(texts, plain.points, data[0]);
    constexpr std::int64_t mostCalls = 1 + (Unit1::maxPoints - 3) * std::int64_t{testing_support::callsPerSegment};
    if (area.canvas.calls < 1 || area.canvas.calls > mostCalls)
        std::abort();
    if (Unit1::pointCount > Unit1::maxPoints)
        std::abort();

    // Every kind: at most 30 pieces of 201 calls, the joins' marks after.
    const Unit1::CurveKind kind{1 + data[0] / 5 % 5, Unit1::CurveEnds(data[0] / 25 % 3)};
    testing_support::NullArea kindArea;
    const Unit1::PlotOutcome ofKind = Unit1::plotCurve(kindArea, texts, {false, true, kind});
    constexpr std::int64_t mostKindCalls =
        1 + Unit1::maxPoints * (std::int64_t{testing_support::callsPerSegment} + 1) + 2 * Unit1::maxPoints;
    if (kindArea.canvas.calls < 1 || kindArea.canvas.calls > mostKindCalls)
        std::abort();
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &p : ofKind.points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const std::vector<Unit1::PathSegment> segments = Unit1::curveSegments(kind, xs, ys, ofKind.traced);
    if (kind.degree <= 3 && segments.size() > std::size_t(Unit1::pieceCount(kind, std::int32_t(xs.size()))))
        std::abort();
    return 0;
}
