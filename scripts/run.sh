#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds the program and starts it with the arguments given, in the folder
# this was started from: the window on the current desktop (with a file to
# open, if one is named), or with the picture command's options (or --help,
# --version) the program without a window, which needs no display.
#   scripts/run.sh [ARGUMENT...]
# Everything but the program's own output goes to standard error, so that
# `scripts/run.sh -o - ...` writes the picture alone to standard output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/release/app/spline
me=scripts/run.sh

# Whether the program answers without a window: an option of the picture
# command or an informational one before "--", as the program reads them.
# (tests/scripts/run_script_test.sh checks this list against --help.)
without_window() {
    local argument
    for argument in "$@"; do
        case $argument in
        --) return 1 ;;
        -o* | --help | --version) return 0 ;;
        --output | --output=* | --format | --format=* | --count | --count=* | --points | --points=* | \
            --input | --input=* | --size | --size=* | --scale | --scale=* | --degree | --degree=* | \
            --ends | --ends=* | --control-points | --segment-joins | --knots | --knots=* | \
            --construction | --construction=* | --basis-functions | --batch | --batch=* | --jobs | --jobs=*) return 0 ;;
        esac
    done
    return 1
}

# Why the window cannot be shown here, if it cannot: the platform Qt is asked
# for (its -platform option, else QT_QPA_PLATFORM; each of a list of
# fallbacks), else X11 or Wayland, needs its display.
why_no_window() {
    local platform=${QT_QPA_PLATFORM:-} previous= argument entry
    for argument in "$@"; do
        [[ $argument == -- ]] && break
        [[ $previous == -platform || $previous == --platform ]] && platform=$argument
        previous=$argument
    done
    if [[ -z "$platform" ]]; then
        [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && return 0
        echo "neither DISPLAY nor WAYLAND_DISPLAY is set"
        return 1
    fi
    local entries
    IFS=';' read -ra entries <<<"$platform"
    for entry in "${entries[@]}"; do
        case ${entry%%:*} in
        xcb) [[ -n "${DISPLAY:-}" ]] && return 0 ;;
        wayland*) [[ -n "${WAYLAND_DISPLAY:-}" ]] && return 0 ;;
        # Offscreen, a framebuffer, VNC: Qt itself says if it cannot start.
        *) return 0 ;;
        esac
    done
    echo "the platform \"$platform\" needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set"
    return 1
}

if ! without_window "$@" && ! why=$(why_no_window "$@"); then
    cat >&2 <<MESSAGE
$me: the window needs a graphical session: $why. Nothing was built.
Start it in a terminal on your desktop, or make a picture, which needs no display:
  $me -o curve.png --count 4 --points '10, 10, 40, 60, 80, 60, 110, 10'
MESSAGE
    exit 1
fi

"$root/scripts/install-deps.sh" >&2
(cd "$root" && cmake --preset release >&2 && cmake --build --preset release -j "$(nproc)" >&2)
echo "$me: the program is $program" >&2
exec "$program" "$@"
