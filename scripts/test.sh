#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds everything warning-free and runs every test: once as built, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzer for a
# bounded time. Benchmarks are built, not run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test

jobs=$(nproc)
strict=(-DSPLINE_WERROR=ON)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}"
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSPLINE_SANITIZE=ON -DSPLINE_BUILD_BENCHMARKS=OFF "${strict[@]}"
cmake --build build/sanitize -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLINE_BUILD_FUZZERS=ON \
    -DSPLINE_SANITIZE=ON -DSPLINE_BUILD_APP=OFF -DSPLINE_BUILD_TESTS=OFF -DSPLINE_BUILD_BENCHMARKS=OFF "${strict[@]}"
cmake --build build/fuzz -j "$jobs"
ctest --test-dir build/fuzz --output-on-failure
