#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window, in a private X session with a
# window manager, frame and title bar included: docs/screenshot.png (the
# worked example), docs/control-points.png (six points with their control
# points shown) and docs/dragging-a-point.png (one of those points in the
# middle of a drag: the screenshot has no pointer, so the marker, the curve
# and the rewritten coordinates field show the drag).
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
# Moves the pointer away from the button and the markers, and lets the
# picture reach the screen.
park_pointer() {
    xdotool mousemove 5 5
    sleep 1
}
# The window with its frame, as the window manager drew it, into docs/$1.
shoot() {
    # The window manager's frame around the client area: left, right, top, bottom.
    IFS=', ' read -r left right top bottom < <(xprop -id "$app_window" _NET_FRAME_EXTENTS | cut -d= -f2)
    import -window root "$x_session_dir/screen.png"
    mkdir -p docs
    convert "$x_session_dir/screen.png" \
        -crop "$((client_width + left + right))x$((client_height + top + bottom))+$((client_x - left))+$((client_y - top))" \
        +repage "docs/$1"
    echo "wrote docs/$1"
}
park_pointer
shoot screenshot.png

# Six points with their control points shown (the context menu's check item).
type_into 56 528 "6"
type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 100, 90"
click_at 381 632
xdotool mousemove --sync $((client_x + 650)) $((client_y + 420)) click 3
sleep 0.5
xdotool key o
park_pointer
shoot control-points.png

# The fourth point, typed at 80, 60, held by the pointer on its way to
# 104, 34; the shot is taken with the button still down.
marker=707070
marker_at() {
    screenshot "$x_session_dir/drag.png" && [[ "$(pixel_of "$x_session_dir/drag.png" "$1" "$2")" == "$marker" ]]
}
pointer_to $((client_x + 400)) $((client_y + 300))
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((client_x + 400 + 120 * step / 6)) $((client_y + 300 - 130 * step / 6))
done
wait_until 10 marker_at 520 170 || fail "the dragged marker did not reach (520, 170)"
shoot dragging-a-point.png
xdotool mouseup 1
