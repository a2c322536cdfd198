#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Control points dragged in a real window with a real pointer: the marker
# follows it and the coordinates field holds the moved point; Esc during a
# drag puts the point back; Ctrl+Z and Ctrl+Y in the drawing area undo and
# redo the drag. Ends with exit code 0 from the close box.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

coordinates_field=(368 571)
count_field=(56 528)
spline_button=(381 632)
marker=707070

x_session_start
shot="$x_session_dir/shot.png"
marker_at() {
    screenshot "$shot" && [[ "$(pixel_of "$shot" "$1" "$2")" == "$marker" ]]
}
no_marker_at() {
    screenshot "$shot" && [[ "$(pixel_of "$shot" "$1" "$2")" != "$marker" ]]
}
# The coordinates field's text, copied through the clipboard.
coordinates_text() {
    click_at "${coordinates_field[@]}"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    xclip -selection clipboard -o
}
coordinates_are() {
    [[ "$(coordinates_text)" == "$1" ]]
}
# Presses the left button at a client point and moves the pointer in steps to another.
press_and_move() {
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
    pointer_to $((client_x + from_x)) $((client_y + from_y))
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((client_x + from_x + (to_x - from_x) * step / 5)) \
            $((client_y + from_y + (to_y - from_y) * step / 5))
    done
}

start_program "$program"
passed=0

echo "- with the control points shown, a dragged marker takes its point along"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
open_context_menu 600 100
xdotool key o
wait_until 10 marker_at 200 300 || fail "no marker at (200, 300) after Show Control Points"
press_and_move 200 300 260 330
wait_until 10 marker_at 260 330 || fail "the marker did not follow the pointer to (260, 330)"
xdotool mouseup 1
wait_until 10 no_marker_at 200 300 || fail "a marker stayed at (200, 300)"
wait_until 10 coordinates_are "10, 10, 52, 66, 80, 60, 110, 10" || fail "the field holds: $(coordinates_text)"
passed=$((passed + 1))

echo "- Esc during a drag puts the point back"
press_and_move 400 300 450 200
wait_until 10 marker_at 450 200 || fail "the marker did not follow the pointer to (450, 200)"
xdotool key Escape
wait_until 10 marker_at 400 300 || fail "Esc did not put the marker back at (400, 300)"
xdotool mouseup 1
wait_until 10 coordinates_are "10, 10, 52, 66, 80, 60, 110, 10" || fail "after Esc the field holds: $(coordinates_text)"
passed=$((passed + 1))

echo "- Ctrl+Z and Ctrl+Y in the drawing area undo and redo the drag"
click_at 300 480
xdotool key --clearmodifiers ctrl+z
wait_until 10 marker_at 200 300 || fail "Ctrl+Z did not bring the marker back to (200, 300)"
xdotool key --clearmodifiers ctrl+y
wait_until 10 marker_at 260 330 || fail "Ctrl+Y did not take the marker to (260, 330) again"
wait_until 10 coordinates_are "10, 10, 52, 66, 80, 60, 110, 10" || fail "after Ctrl+Y the field holds: $(coordinates_text)"
passed=$((passed + 1))

echo "- closing the window ends the program with code 0"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
passed=$((passed + 1))

echo "point dragging window: $passed passed, 0 failed"
