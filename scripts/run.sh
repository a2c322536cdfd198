#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds the program and starts it on the current desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSPLINE_BUILD_TESTS=OFF -DSPLINE_BUILD_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/app/spline
