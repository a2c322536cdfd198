#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# A curve saved and opened again in a real window: plotted with a fraction
# and its control points shown, saved with Ctrl+S as PNG, SVG and PDF, the
# window closed, then `spline FILE` for each: the fields read as saved, the
# picture is the same on the screen, and the title bar names the file. Saved
# under C.UTF-8 and opened under de_DE.UTF-8, the fraction reads the same.
# Then a drag, the program killed, and Open Last Curve in a new one brings
# the dragged curve back.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

coordinates_field=(368 571)
count_field=(56 528)
spline_button=(381 632)
passed=0

x_session_start
export LC_ALL=C.UTF-8
fields_are() {
    [[ "$(field_text "${count_field[@]}"): $(coordinates_text)" == "$1" ]]
}
# The drawing area on the screen now, as a picture of its own.
area_shot() {
    screenshot "$x_session_dir/whole.png"
    convert "$x_session_dir/whole.png" -crop "755x504+$client_x+$client_y" +repage "$1"
}
same_pictures() {
    [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]]
}
save_as() {
    xdotool key ctrl+s
    wait_until 10 xdotool search --onlyvisible --name '^Save Picture As$' || fail "no Save Picture As dialog"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Save Picture As$' | head -n 1)"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
    wait_until 10 test -s "$1" || fail "nothing was saved to $1"
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$'" || fail "the save dialog stayed open"
}
# The window's title as the window manager shows it.
title_is() {
    [[ "$(xdotool getwindowname "$app_window")" == "$1" ]]
}

echo "- plotted with a fraction and the control points shown, saved as PNG, SVG and PDF"
start_program "$program"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40.5, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
open_context_menu 600 100
xdotool key o
wait_until 10 marker_at 550 50 || fail "no marker at (550, 50) after Show Control Points"
click_at 300 480
area_shot "$x_session_dir/plotted.png"
for type in png svg pdf; do
    save_as "$x_session_dir/curve.$type"
done
wait_until 10 title_is "curve.pdf" || fail "after saving the title is $(xdotool getwindowname "$app_window")"
wmctrl -c "curve.pdf"
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
passed=$((passed + 1))

for type in png svg pdf; do
    echo "- spline curve.$type: the fields as saved, the same picture, the file in the title"
    app_title="curve\\.$type" start_program "$program" "$x_session_dir/curve.$type"
    wait_until 10 fields_are "4: 10, 10, 40.5, 60, 80, 60, 110, 10" ||
        fail "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
    click_at 300 480
    area_shot "$x_session_dir/opened.png"
    same_pictures "$x_session_dir/plotted.png" "$x_session_dir/opened.png" ||
        fail "the picture opened from curve.$type differs (see $x_session_dir/opened.png)"
    wmctrl -c "curve.$type"
    wait_for_exit 10
    passed=$((passed + 1))
done

echo "- saved under C.UTF-8, opened under de_DE.UTF-8: the fraction reads to the same value"
LC_ALL=de_DE.UTF-8 app_title="curve\\.png" start_program "$program" "$x_session_dir/curve.png"
wait_until 10 fields_are "4: 10, 10, 405e-1, 60, 80, 60, 110, 10" ||
    fail "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
click_at 300 480
area_shot "$x_session_dir/opened-de.png"
same_pictures "$x_session_dir/plotted.png" "$x_session_dir/opened-de.png" ||
    fail "the picture opened under de_DE differs (see $x_session_dir/opened-de.png)"
passed=$((passed + 1))

echo "- a drag, the program killed, Open Last Curve in a new one: the dragged curve again"
press_and_move 400 300 450 350
xdotool mouseup 1
wait_until 10 coordinates_are "10, 10, 405e-1, 60, 90, 70, 110, 10" || fail "after the drag the field holds: $(coordinates_text)"
wait_until 10 title_is "curve.png*" || fail "after the drag the title is $(xdotool getwindowname "$app_window")"
# Kept within a quarter of a second of the edit.
wait_until 10 grep -q '90, 70' "$XDG_STATE_HOME/spline/last-curve" || fail "the dragged curve was not kept"
kill -KILL "$app_pid"
wait_for_exit 10
start_program "$program"
open_context_menu 600 100
xdotool key l
wait_until 10 fields_are "4: 10, 10, 405e-1, 60, 90, 70, 110, 10" ||
    fail "Open Last Curve gave $(field_text "${count_field[@]}"): $(coordinates_text)"
title_is "Form1" || fail "after Open Last Curve the title is $(xdotool getwindowname "$app_window")"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
passed=$((passed + 1))

echo "curve reopening window: $passed passed, 0 failed"
