#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program under a headless Wayland compositor (weston), on Qt's Wayland
# platform with no X server to fall back to: the window maps and paints, and
# ending the session (SIGTERM) closes it with exit code 0. The compositor
# places the window, so only what it shows is checked, not where.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [[ -n "${weston_pid:-}" ]] && kill "$weston_pid" 2>/dev/null
    [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=spline-test
unset DISPLAY

# --debug lets weston-screenshooter read the screen.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1280 --height=1024 --debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!
wait_until 10 test -S "$runtime/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$runtime/weston.log")"

echo "- the window maps and paints under Wayland"
# Under the sanitizers: whole stacks, so that the leak suppressions for Qt's
# Wayland platform can see its frames.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
QT_QPA_PLATFORM=wayland "$program" >"$runtime/program.log" 2>&1 &
app_pid=$!
# The window's background, most of its 755 x 680 client area at rest.
background_pixels() {
    (cd "$runtime" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    convert "$runtime"/wayland-screenshot-*.png -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
        -format '%[fx:int(mean*w*h)]' info:
}
painted() {
    local count
    count=$(background_pixels) && ((count > 755 * 680 * 9 / 10))
}
wait_until 20 painted || fail "no painted window on the screen ($(background_pixels) background pixels); $(cat "$runtime/program.log")"
kill -0 "$app_pid" || fail "the program ended: $(cat "$runtime/program.log")"

echo "- the end of the session closes the window with exit code 0"
kill -TERM "$app_pid"
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after SIGTERM: $(cat "$runtime/program.log")"
app_pid=""

echo "wayland window: 2 passed, 0 failed"
