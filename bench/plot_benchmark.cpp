// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plot command with a full table of points on a canvas that does nothing,
// for the default uniform cubic and for every other kind of curve; and the
// two conversions on typical and long texts.
#include "plot/bspline_pieces.h"
#include "plot/format_settings.h"
#include "plot/number_conversion.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/null_area.h"
#include "support/point_texts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string thirtyPoints()
{
    // The x texts carry a fraction and the y values are whole, so both forms get read: p = 1 gives
    // x "14.5" and y 20, p = 2 gives "18.5" and 90.
    return testing_support::pointListText(
        Unit1::maxPoints, [](int p) { return std::to_string(10 + 4 * p) + ".5"; },
        [](int p) { return p % 2 ? 20 : 90; });
}

void BM_PlotCommand30Points(benchmark::State &state)
{
    // Built before the loop, so that making the text is not timed.
    const std::string coordinates = thirtyPoints();
    testing_support::NullArea area;
    for (auto _ : state) {
        // The literal count must agree with Unit1::maxPoints, which sets how many points the text
        // holds.
        Unit1::Button1Click(area, "30", coordinates);
        benchmark::DoNotOptimize(area.canvas.calls);
    }
    // A segment takes four neighbouring points, so n points give n - 3 segments: 30 give 27.
    state.SetItemsProcessed(state.iterations() * (Unit1::maxPoints - 3));
    state.SetLabel("items = segments");
}
BENCHMARK(BM_PlotCommand30Points);

// The same click with the curve of another kind: arguments degree, then
// ends (0 open, 1 clamped, 2 closed). Degree 3 open is the default kind.
void BM_PlotCommand30PointsOfKind(benchmark::State &state)
{
    const std::string coordinates = thirtyPoints();
    testing_support::NullArea area;
    const Unit1::CurveOptions options{false, false, {int(state.range(0)), Unit1::CurveEnds(state.range(1))}};
    Unit1::PlotOutcome outcome;
    for (auto _ : state) {
        Unit1::plotOnto(Unit1::moduleState, area, "30", coordinates, options, outcome);
        benchmark::DoNotOptimize(area.canvas.calls);
    }
    state.SetItemsProcessed(state.iterations() * Unit1::pieceCount(options.kind, Unit1::maxPoints));
    state.SetLabel("items = segments");
}
BENCHMARK(BM_PlotCommand30PointsOfKind)->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1, 2}})->ArgNames({"degree", "ends"});

void BM_GetCoords30Points(benchmark::State &state)
{
    const std::string coordinates = thirtyPoints();
    for (auto _ : state) {
        Unit1::getCoords("30", coordinates);
        // The coordinates land in the module's shared arrays, not in a return value, so the array
        // is what must be kept alive.
        benchmark::DoNotOptimize(Unit1::xCoords.data());
    }
}
BENCHMARK(BM_GetCoords30Points);

void BM_StrToInt(benchmark::State &state, const char *text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit1::StrToInt(text));
}
BENCHMARK_CAPTURE(BM_StrToInt, decimal, "-1234");
// The largest signed 32-bit value, 2147483647.
BENCHMARK_CAPTURE(BM_StrToInt, hex, "$7FFFFFFF");

void BM_StrToFloat(benchmark::State &state, const char *text)
{
    const Unit1::TFormatSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(Unit1::StrToFloat(text, settings));
}
BENCHMARK_CAPTURE(BM_StrToFloat, short, "110.5");
BENCHMARK_CAPTURE(BM_StrToFloat, exponent, "-1.25e-3");
// Far more digits than a double can hold, so the conversion has to round.
BENCHMARK_CAPTURE(BM_StrToFloat, longMantissa, "3.14159265358979323846264338327950288419716939937510582097494");

} // namespace

BENCHMARK_MAIN();
