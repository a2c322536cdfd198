#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png: the window after the worked example, in a private
# X session with a window manager, frame and title bar included.
#   scripts/screenshot.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/spline}
source tests/window/x_session.sh

x_session_start
start_program "$program"
type_into 56 528 "4"
type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10"
click_at 381 632
# The window with its frame, as the window manager drew it, into docs/$1.
shoot() {
    # Park the pointer away from the button, and let the picture reach the screen.
    xdotool mousemove 5 5
    sleep 1
    # The window manager's frame around the client area: left, right, top, bottom.
    IFS=', ' read -r left right top bottom < <(xprop -id "$app_window" _NET_FRAME_EXTENTS | cut -d= -f2)
    import -window root "$x_session_dir/screen.png"
    mkdir -p docs
    convert "$x_session_dir/screen.png" \
        -crop "$((client_width + left + right))x$((client_height + top + bottom))+$((client_x - left))+$((client_y - top))" \
        +repage "docs/$1"
    echo "wrote docs/$1"
}
shoot screenshot.png

# Six points with their control points shown (the context menu's check item).
type_into 56 528 "6"
type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 100, 90"
click_at 381 632
xdotool mousemove --sync $((client_x + 650)) $((client_y + 420)) click 3
sleep 0.5
xdotool key o
shoot control-points.png
