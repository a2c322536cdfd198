#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# layer_probe_test.sh CMAKE BUILD_FOLDER PROBE HEADER: PROBE_wrong, which
# includes HEADER from a layer below it, must be refused for that header,
# and PROBE_right, which includes one its layer may use, must build.
set -uo pipefail
cmake=$1 build=$2 probe=$3 header=$4
passed=0
failed=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if "$cmake" --build "$build" --target "${probe}_wrong" >"$out" 2>&1; then
    echo "FAIL: ${probe}_wrong built: its layer sees $header"
    failed=$((failed + 1))
elif grep -q "$header: No such file or directory" "$out"; then
    passed=$((passed + 1))
else
    echo "FAIL: ${probe}_wrong was refused, not for $header:"
    tail -20 "$out"
    failed=$((failed + 1))
fi
if "$cmake" --build "$build" --target "${probe}_right" >"$out" 2>&1; then
    passed=$((passed + 1))
else
    echo "FAIL: ${probe}_right did not build:"
    tail -20 "$out"
    failed=$((failed + 1))
fi
echo "$probe: $passed passed, $failed failed"
((failed == 0))
