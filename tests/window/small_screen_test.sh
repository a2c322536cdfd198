#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# A 1366 x 768 laptop screen, too short for the window at its place: the
# window moves up just enough for its frame to fit, keeps its size, and the
# whole SPLINE button is on the screen and draws the worked example.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

X_SESSION_SCREEN=1366x768x24 x_session_start
shot="$x_session_dir/shot.png"

echo "- the window moves up to fit the screen and keeps its size"
start_program "$program"
fits() {
    read -r client_x client_y client_width client_height < <(client_geometry "$app_window")
    ((client_y + client_height <= 768 && client_x == 335))
}
wait_until 10 fits || fail "client area $client_width x $client_height at $client_x,$client_y"
((client_width == 755 && client_height == 680)) || fail "client area is $client_width x $client_height"
# The frame's bottom edge, as the window manager reports it, is on the screen too.
read -r _ _ _ frame_bottom < <(xprop -id "$app_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
((client_y + client_height + frame_bottom <= 768)) || fail "the frame's bottom edge ($frame_bottom below $client_y + $client_height) is off the screen: $(xprop -id "$app_window" _NET_FRAME_EXTENTS)"

echo "- the whole SPLINE button is on the screen and draws the worked example"
type_into 56 528 "4"
type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10"
# The button's bottom-right corner, the last pixel inside it.
click_at 418 679
curve_shown() {
    screenshot "$shot" && [[ "$(pixel_of "$shot" 300 290)" == "000000" ]]
}
wait_until 10 curve_shown || fail "no curve at (300, 290)"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code"

echo "small screen: 2 passed, 0 failed"
