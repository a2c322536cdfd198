// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Many pictures in one run against as many runs: 1,000 PNGs of the 30-point
// zigzag at the designed size, in one --batch run and in 1,000 runs of the
// single command, alternately in one benchmark so that a loaded machine
// slows both alike. The goals: the batch within 1/20 of the single runs
// (batch_over_single at most 0.05); four worker threads at least three
// times as fast as one (speedup at least 3); the batch's peak memory within
// 1.5 times a single run's plus one picture for each thread.
#include "program_run.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::outputFolder;
using bench_support::run;

constexpr int pictures = 1000;

// The window's zigzag: 30 points, the most a curve takes.
std::string zigzag()
{
    std::string text;
    for (int p = 0; p < 30; ++p)
        text += (p ? ", " : "") + std::to_string(8 + 5 * p) + ", " + std::to_string(p % 2 ? 12 : 88);
    return text;
}

// The list of the 1,000 pictures, in folder.
std::string writeList(const std::string &folder)
{
    const std::string path = folder + "/list.txt";
    std::ofstream list(path);
    for (int i = 0; i < pictures; ++i)
        list << "zigzag-" << i << ".png 30 '" << zigzag() << "'\n";
    return path;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The batch run with that many threads (0: the program's own choice).
bool runBatch(const std::string &folder, const std::string &list, int jobs, long long *peak = nullptr)
{
    std::vector<std::string> command{SPLINE_PROGRAM, "-o", folder + "/batch", "--batch", list};
    if (jobs > 0) {
        command.push_back("--jobs");
        command.push_back(std::to_string(jobs));
    }
    return run(command, peak);
}

bool runSingles(const std::string &folder, long long *peak)
{
    const std::string points = zigzag();
    for (int i = 0; i < pictures; ++i) {
        long long runPeak = 0;
        if (!run({SPLINE_PROGRAM, "-o", folder + "/single-" + std::to_string(i) + ".png", "--count", "30", "--points",
                  points},
                 &runPeak))
            return false;
        *peak = std::max(*peak, runPeak);
    }
    return true;
}

void BM_ThousandPngsBatchOverSingleRuns(benchmark::State &state)
{
    const std::string folder = outputFolder();
    const std::string list = writeList(folder);
    Clock::duration batchTime{}, singleTime{};
    long long batchPeak = 0, singlePeak = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool batchDone = runBatch(folder, list, 0, &batchPeak);
        const auto middle = Clock::now();
        const bool singlesDone = runSingles(folder, &singlePeak);
        const auto end = Clock::now();
        if (!batchDone || !singlesDone) {
            state.SkipWithError("a run failed");
            break;
        }
        batchTime += middle - start;
        singleTime += end - middle;
    }
    if (state.iterations() > 0) {
        const double n = double(state.iterations());
        state.counters["batch_s"] = seconds(batchTime) / n;
        state.counters["single_runs_s"] = seconds(singleTime) / n;
        state.counters["batch_over_single"] = seconds(batchTime) / seconds(singleTime);
        state.counters["batch_peak_MB"] = double(batchPeak) / 1e6;
        state.counters["single_peak_MB"] = double(singlePeak) / 1e6;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ThousandPngsBatchOverSingleRuns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ThousandPngsFourThreadsOverOne(benchmark::State &state)
{
    const std::string folder = outputFolder();
    const std::string list = writeList(folder);
    Clock::duration oneTime{}, fourTime{};
    long long onePeak = 0, fourPeak = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool oneDone = runBatch(folder, list, 1, &onePeak);
        const auto middle = Clock::now();
        const bool fourDone = runBatch(folder, list, 4, &fourPeak);
        const auto end = Clock::now();
        if (!oneDone || !fourDone) {
            state.SkipWithError("a run failed");
            break;
        }
        oneTime += middle - start;
        fourTime += end - middle;
    }
    if (state.iterations() > 0) {
        const double n = double(state.iterations());
        state.counters["one_thread_s"] = seconds(oneTime) / n;
        state.counters["four_threads_s"] = seconds(fourTime) / n;
        state.counters["speedup"] = seconds(oneTime) / seconds(fourTime);
        state.counters["one_thread_peak_MB"] = double(onePeak) / 1e6;
        state.counters["four_threads_peak_MB"] = double(fourPeak) / 1e6;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ThousandPngsFourThreadsOverOne)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
