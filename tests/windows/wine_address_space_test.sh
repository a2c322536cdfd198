#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Wine as the Windows tests start it (run_under_wine.sh) leaves the page at
# 0x7ffe0000, which every Windows process maps, clear of the Linux heap: a
# heap placed there ends a process before its program runs, a failure that
# would strike any test at random. Each start holds cmd at a pause while its
# memory map is read: the shared page mapped, and the heap below it with
# room to grow (16 MiB).
#   wine_address_space_test.sh LAUNCHER
set -uo pipefail
launcher=$1
work=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
passed=0
failed=0
mkfifo "$work/keys"
# Held open here, so that the pause sees no end of input until it is sent a key.
exec 3<>"$work/keys"

for start in 1 2 3; do
    env -u DISPLAY "$launcher" cmd /c pause <"$work/keys" >/dev/null 2>&1 &
    pid=$!
    for ((tries = 0; tries < 300; tries++)); do
        grep -q '^7ffe0000-' "/proc/$pid/maps" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    heap=$(awk '$NF == "[heap]" { print $1 }' "/proc/$pid/maps" 2>/dev/null | tail -n 1)
    if ! grep -q '^7ffe0000-' "/proc/$pid/maps" 2>/dev/null; then
        echo "FAIL start $start: Wine did not map the shared page at 0x7ffe0000"
        failed=$((failed + 1))
    elif [[ -z "$heap" ]]; then
        echo "FAIL start $start: no heap in the map"
        failed=$((failed + 1))
    elif ((16#${heap#*-} + 16 * 1024 * 1024 > 16#7ffe0000)); then
        echo "FAIL start $start: the heap ($heap) is not below 0x7ffe0000 with 16 MiB to spare (placed at random?)"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
    echo >&3
    wait "$pid"
    pid=""
done

echo "Wine's address space: $passed passed, $failed failed"
((failed == 0))
