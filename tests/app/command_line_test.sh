#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# --version and --help: answered wherever they stand, without a display or a
# window, and a standard output that cannot take the text is an error.
set -uo pipefail
program=$1
version=$2
passed=0
failed=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check NAME EXPECTED_CODE EXPECTED_STDOUT EXPECTED_STDERR -- COMMAND...: the
# command runs without a display; stdout's first line and stderr are compared.
check() {
    local name=$1 code=$2 stdout=$3 stderr=$4
    shift 5
    local got=0
    : >"$out"
    : >"$err"
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$@" || got=$?
    if ((got == code)) && [[ "$(head -n 1 "$out")" == "$stdout" && "$(cat "$err")" == "$stderr" ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL: $name: exit $got, stdout '$(head -n 1 "$out")', stderr '$(cat "$err")'"
        failed=$((failed + 1))
    fi
}

check "--version" 0 "spline $version" "" -- \
    sh -c '"$0" --version >"$1" 2>"$2"' "$program" "$out" "$err"
check "--help" 0 "Usage: spline [--help | --version]" "" -- \
    sh -c '"$0" --help >"$1" 2>"$2"' "$program" "$out" "$err"
check "--version after Qt's options" 0 "spline $version" "" -- \
    sh -c '"$0" -platform offscreen --version >"$1" 2>"$2"' "$program" "$out" "$err"
check "--help after another argument" 0 "Usage: spline [--help | --version]" "" -- \
    sh -c '"$0" -style fusion --help >"$1" 2>"$2"' "$program" "$out" "$err"
check "--version to a full disk" 1 "" "spline: write error: No space left on device" -- \
    sh -c '"$0" --version >/dev/full 2>"$2"' "$program" "$out" "$err"
check "--help to a closed output" 1 "" "spline: write error: Bad file descriptor" -- \
    sh -c '"$0" --help >&- 2>"$2"' "$program" "$out" "$err"

echo "command line: $passed passed, $failed failed"
((failed == 0))
