// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture command's whole run, from the process's start to the file
// written and the process gone, for each format, against a bare Qt program
// that starts its application on the offscreen platform and exits. The pair
// runs alternately in one benchmark, so that a loaded machine slows both
// alike; its ratio counter is the command's time over the bare program's
// (the goal: at most 2).
//
// A large PNG's peak memory, too: the 8000 x 8000 picture's whole run, its
// peak resident size over the bare program's, against its palette picture
// (one byte a pixel, 64 MB) and a few rows. The goal: the excess over the
// palette picture at most 16 MB (the drawn tiles and one band of rows).
#include "program_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::string workedPoints = "10, 10, 40, 60, 80, 60, 110, 10";

using bench_support::outputFolder;
using bench_support::run;

std::vector<std::string> pictureCommand(const std::string &output)
{
    return {SPLINE_PROGRAM, "--output", output, "--count", "4", "--points", workedPoints};
}

void BM_PictureCommand(benchmark::State &state, const char *suffix)
{
    const std::string folder = outputFolder();
    const auto command = pictureCommand(folder + "/curve." + suffix);
    for (auto _ : state) {
        if (!run(command)) {
            state.SkipWithError("the command failed");
            break;
        }
    }
    std::remove((folder + "/curve." + suffix).c_str());
    rmdir(folder.c_str());
}
BENCHMARK_CAPTURE(BM_PictureCommand, png, "png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PictureCommand, svg, "svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PictureCommand, pdf, "pdf")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareOffscreenStart(benchmark::State &state)
{
    const std::vector<std::string> command{BARE_OFFSCREEN_PROGRAM};
    for (auto _ : state) {
        if (!run(command)) {
            state.SkipWithError("the bare program failed");
            break;
        }
    }
}
BENCHMARK(BM_BareOffscreenStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two alternately; the iteration's time is the pair's.
void BM_CommandOverBare(benchmark::State &state, const char *suffix)
{
    using Clock = std::chrono::steady_clock;
    const std::string folder = outputFolder();
    const std::string output = folder + "/curve." + suffix;
    const auto command = pictureCommand(output);
    const std::vector<std::string> bare{BARE_OFFSCREEN_PROGRAM};
    Clock::duration commandTime{}, bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool commandDone = run(command);
        const auto middle = Clock::now();
        const bool bareDone = run(bare);
        const auto end = Clock::now();
        if (!commandDone || !bareDone) {
            state.SkipWithError("a program failed");
            break;
        }
        commandTime += middle - start;
        bareTime += end - middle;
    }
    const auto ms = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / double(state.iterations());
    };
    if (state.iterations() > 0 && bareTime.count() > 0) {
        state.counters["command_ms"] = ms(commandTime);
        state.counters["bare_ms"] = ms(bareTime);
        state.counters["ratio"] = double(commandTime.count()) / double(bareTime.count());
    }
    std::remove(output.c_str());
    rmdir(folder.c_str());
}
BENCHMARK_CAPTURE(BM_CommandOverBare, png, "png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CommandOverBare, svg, "svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CommandOverBare, pdf, "pdf")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargePngPeakMemory(benchmark::State &state)
{
    const int side = int(state.range(0));
    const std::string folder = outputFolder();
    const std::string output = folder + "/big.png";
    const std::vector<std::string> command{SPLINE_PROGRAM, "--output", output, "--size",
                                           std::to_string(side) + "x" + std::to_string(side), "--count", "6",
                                           "--points", "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20",
                                           "--control-points"};
    const std::vector<std::string> bare{BARE_OFFSCREEN_PROGRAM};
    long long peak = 0, barePeak = 0;
    for (auto _ : state) {
        long long commandPeak = 0, bareRunPeak = 0;
        if (!run(command, &commandPeak) || !run(bare, &bareRunPeak)) {
            state.SkipWithError("a program failed");
            break;
        }
        peak = std::max(peak, commandPeak);
        barePeak = std::max(barePeak, bareRunPeak);
    }
    constexpr double megabyte = 1e6;
    const double palettePicture = double(side) * side;
    state.counters["peak_MB"] = double(peak) / megabyte;
    state.counters["bare_MB"] = double(barePeak) / megabyte;
    state.counters["palette_picture_MB"] = palettePicture / megabyte;
    state.counters["excess_MB"] = double(peak - barePeak - palettePicture) / megabyte;
    state.counters["goal_met"] = double(peak - barePeak) - palettePicture <= 16 * megabyte ? 1 : 0;
    std::remove(output.c_str());
    rmdir(folder.c_str());
}
BENCHMARK(BM_LargePngPeakMemory)->Arg(8000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
