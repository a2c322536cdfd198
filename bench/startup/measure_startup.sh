#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Start-up of the program against a bare Qt window with the same controls:
# time to the first painted frame and peak memory, medians of many
# interleaved runs under one Xvfb.
#   bench/startup/measure_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-40}
source "$(dirname "$0")/../../tests/window/x_session.sh"
x_session_start bare
"$build/bench/startup_probe" "$runs" "$build/bench/bare_window" "$build/app/spline"
