#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Control points dragged in a real window with a real pointer: the marker
# follows it and the coordinates field holds the moved point; Esc during a
# drag puts the point back; Ctrl+Z and Ctrl+Y in the drawing area undo and
# redo the drag. A double-click on a side of the control polygon inserts a
# point there, Delete removes the chosen one, and the keys choose a point and
# move it; an edit over a list typed a number short keeps its commas. Ends
# with exit code 0 from the close box.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

coordinates_field=(368 571)
count_field=(56 528)
spline_button=(381 632)

x_session_start
# Both fields, as "count: coordinates".
fields_are() {
    [[ "$(field_text "${count_field[@]}"): $(coordinates_text)" == "$1" ]]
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
drag_second_worked_marker 10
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

# The markers now: (50, 50), (260, 330), (400, 300), (550, 50).
echo "- a double-click on a side of the control polygon inserts a point there"
double_click_at 475 175
wait_until 10 marker_at 475 175 || fail "no marker at (475, 175) after the double-click"
wait_until 10 fields_are "5: 10, 10, 52, 66, 80, 60, 95, 35, 110, 10" ||
    fail "after the double-click the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
passed=$((passed + 1))

echo "- Delete in the drawing area removes the point chosen, the one just inserted"
click_at 300 480
xdotool key Delete
wait_until 10 no_marker_at 475 175 || fail "Delete left the marker at (475, 175)"
wait_until 10 fields_are "4: 10, 10, 52, 66, 80, 60, 110, 10" ||
    fail "after Delete the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
passed=$((passed + 1))

echo "- End and Alt+Left choose the third point; Shift+Right and Up move it by ten and by one"
click_at 300 480
xdotool key End alt+Left shift+Right Up
wait_until 10 marker_at 450 295 || fail "the third marker did not move to (450, 295)"
no_marker_at 400 300 || fail "a marker stayed at (400, 300)"
wait_until 10 coordinates_are "10, 10, 52, 66, 90, 59, 110, 10" || fail "after the keys the field holds: $(coordinates_text)"
passed=$((passed + 1))

echo "- over the plotted curve a number left out, then End and Up: the list keeps its commas"
type_into "${coordinates_field[@]}" "10, 10, 52, 66, 90, 59, 110"
click_at 300 480
xdotool key End Up
wait_until 10 coordinates_are "10, 10, 52, 66, 90, 59, 110, 9" || fail "after End and Up the field holds: $(coordinates_text)"
passed=$((passed + 1))

echo "- closing the window ends the program with code 0"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
passed=$((passed + 1))

echo "point dragging window: $passed passed, 0 failed"
