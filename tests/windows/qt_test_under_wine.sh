#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Runs a Qt Test program under Wine and shows what it reported. Qt Test's own
# output does not reach Wine's standard output here, so it is written to a
# file and shown from there; the exit code is the program's.
#   qt_test_under_wine.sh WINE PROGRAM.EXE [ARGUMENTS...]
set -uo pipefail
wine=$1
shift
# A path without a drive letter: Wine reads it on the current drive, Z:.
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$wine" "$@" -o "$log,txt"
status=$?
cat "$log"
exit "$status"
