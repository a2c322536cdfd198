#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The knots and de Boor's construction in a real window, as a person uses
# them: Show Basis Functions chosen from the drawing area's menu by its key,
# a knot's handle dragged in the panel with the mouse, and the curve then
# the one the picture command draws for the same knots, pixel for pixel;
# Show Construction by its key, its sentence read through AT-SPI as a
# screen reader reads it, and its parameter moved by Ctrl+Right.
set -euo pipefail
program=$1
here=$(dirname "$0")
# A private D-Bus session.
source "$here/private_bus.sh" "$@"
source "$here/x_session.sh"

count_field=(56 528)
coordinates_field=(368 571)
spline_button=(381 632)
count=7
points="10 10 30 60 50 20 70 80 90 30 110 70 130 20"

x_session_start
shot="$x_session_dir/shot.png"

expected() {
    local file=$1
    shift
    "$program" -o "$file" --count "$count" --points "$points" "$@" || fail "the picture command failed: $*"
}
# Pixels of the visible drawing area that differ in one colour between the
# screen and a picture.
differing() {
    local colour=$1 picture=$2
    convert "$shot" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque "$colour" "$x_session_dir/screen-mask.png"
    convert "$picture" -crop "755x504+0+0" +repage -fill white +opaque "$colour" "$x_session_dir/picture-mask.png"
    compare -metric AE "$x_session_dir/screen-mask.png" "$x_session_dir/picture-mask.png" null: 2>&1 || true
}
shows() {
    screenshot "$shot" && [[ "$(differing "#000000" "$1")" == "0" ]]
}
# What AT-SPI reads of an accessible's description.
read_out() {
    /usr/bin/python3 "$here/knots_probe.py" "$1" 2>>"$x_session_dir/probe.log"
}
told() {
    [[ "$(read_out "$1")" == *"$2"* ]]
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
passed=0

echo "- the default cubic first"
type_into "${count_field[@]}" "$count"
type_into "${coordinates_field[@]}" "$points"
click_at "${spline_button[@]}"
expected "$x_session_dir/cubic.png"
wait_until 10 shows "$x_session_dir/cubic.png" || fail "the cubic differs in $(differing '#000000' "$x_session_dir/cubic.png") pixels"
passed=$((passed + 1))

echo "- Show Basis Functions in the menu opens the panel under the controls, with the curve's knots"
open_context_menu 600 100
xdotool key b
wait_until 10 told "Basis functions" "on the knots 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10." ||
    fail "the panel tells: $(read_out 'Basis functions')"
# The window grew by the panel's 240 pixels; the drawing area kept its place.
wait_until 10 bash -c "[[ \$(xwininfo -id $app_window | awk '/^ *Height:/ { print \$NF }') == $((client_height + 240)) ]]" ||
    fail "the window did not grow by the panel"
# The window manager may have moved it to keep it on the screen.
designed_height=$client_height
read -r client_x client_y client_width _ < <(client_geometry "$app_window")
panel_x=$client_x
panel_y=$((client_y + designed_height))
panel_width=$client_width
panel_height=240
passed=$((passed + 1))

echo "- t5's handle dragged to the right redraws the curve as --knots draws it"
# The figure's layout: 16 pixels each side, the knots 0 to 10 across; t5's
# handle under the axis, which lies 45 pixels above the bottom.
from_x=$((16 + (panel_width - 32) / 2))
handle_y=$((panel_height - 36))
to_x=$((16 + (panel_width - 32) * 56 / 100))
pointer_to $((panel_x + from_x)) $((panel_y + handle_y))
xdotool mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((panel_x + from_x + (to_x - from_x) * step / 5)) $((panel_y + handle_y))
done
xdotool mouseup 1
wait_until 10 bash -c "[[ \"\$(/usr/bin/python3 '$here/knots_probe.py' 'Basis functions')\" != *'knots 0, 1, 2, 3, 4, 5, 6,'* ]]" ||
    fail "the knots did not move: $(read_out 'Basis functions')"
knots=$(read_out "Basis functions" | grep -oP 'on the knots \K[-0-9., ]+(?=\.( |$))' | sed 's/, /,/g')
[[ "$knots" =~ ^0,1,2,3,4,5\.[0-9]+,6,7,8,9,10$ ]] || fail "the panel tells the knots as '$knots'"
echo "  the knots now: $knots"
expected "$x_session_dir/knots.png" --knots "$knots"
wait_until 10 shows "$x_session_dir/knots.png" ||
    fail "with --knots $knots the curve differs in $(differing '#000000' "$x_session_dir/knots.png") pixels"
[[ "$(compare -metric AE "$x_session_dir/knots.png" "$x_session_dir/cubic.png" null: 2>&1 || true)" != "0" ]] ||
    fail "the knots moved but the curve is the uniform one"
passed=$((passed + 1))

echo "- Ctrl+Z in the drawing area puts the knot back"
click_at 700 480
xdotool key ctrl+z
wait_until 10 shows "$x_session_dir/cubic.png" || fail "after Ctrl+Z the curve differs from the uniform one"
xdotool key ctrl+y
wait_until 10 shows "$x_session_dir/knots.png" || fail "after Ctrl+Y the curve differs from the one of the knots"
passed=$((passed + 1))

echo "- Show Construction: its sentence read through AT-SPI"
open_context_menu 600 100
xdotool key n
wait_until 10 told "Spline plot" "Construction at t = 5 of 3 to 7: the curve's point " ||
    fail "the drawing area tells: $(read_out 'Spline plot')"
sentence=$(read_out "Spline plot")
[[ "$sentence" =~ Construction\ at\ t\ =\ 5\ of\ 3\ to\ 7:\ the\ curve\'s\ point\ [0-9.]+,\ [0-9.]+,\ from\ points\ 2,\ 3,\ 4,\ 5\ in\ 3\ levels\. ]] ||
    fail "the sentence is: $sentence"
expected "$x_session_dir/construction.png" --knots "$knots" --construction 5
shows_point() {
    screenshot "$shot" && [[ "$(differing "#dc0000" "$1")" == "0" ]]
}
wait_until 10 shows_point "$x_session_dir/construction.png" ||
    fail "the construction's point differs in $(differing '#dc0000' "$x_session_dir/construction.png") pixels"
passed=$((passed + 1))

echo "- Ctrl+Right moves its parameter by a hundredth of the range"
xdotool key ctrl+Right
wait_until 10 told "Spline plot" "Construction at t = 5.04 of 3 to 7" || fail "the drawing area tells: $(read_out 'Spline plot')"
passed=$((passed + 1))

echo "knots window: $passed passed, 0 failed"
