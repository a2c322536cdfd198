#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Curves of every kind in a real window, chosen as a person chooses them: the
# drawing area's menu, its Degree and Ends submenus and Show Segment Joins by
# their keys. After each choice the window shows what the picture command
# draws for that kind, pixel for pixel; a marker dragged redraws the curve
# of that kind; Save Picture As writes its CSV, which Python's csv module
# reads back, and its SVG, which librsvg renders.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

count_field=(56 528)
coordinates_field=(368 571)
spline_button=(381 632)
count=6
points="10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20"

x_session_start
shot="$x_session_dir/shot.png"

# The picture command's picture of the points with these options.
expected() {
    local file=$1
    shift
    "$program" -o "$file" --count "$count" --points "$points" "$@" || fail "the picture command failed: $*"
}
# How many pixels of the visible drawing area differ in what is black (the
# curve and the frame), or in what is the joins' colour, between the screen
# and a picture.
differing() {
    local colour=$1 picture=$2
    convert "$shot" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque "$colour" "$x_session_dir/screen-mask.png"
    convert "$picture" -crop "755x504+0+0" +repage -fill white +opaque "$colour" "$x_session_dir/picture-mask.png"
    compare -metric AE "$x_session_dir/screen-mask.png" "$x_session_dir/picture-mask.png" null: 2>&1 || true
}
shows() {
    screenshot "$shot" && [[ "$(differing "#000000" "$1")" == "0" ]]
}
shows_joins() {
    screenshot "$shot" && [[ "$(differing "#1050c0" "$1")" == "0" ]] &&
        [[ "$(convert "$1" -fill white +opaque "#1050c0" -format '%[fx:int(w*h*(1-mean)+0.5)]' info:)" -gt 0 ]]
}

# The menu's submenu by its key, then its item by its key, once the submenu
# is on the screen.
choose_from_submenu() {
    open_context_menu 600 100
    screenshot "$x_session_dir/menu.png"
    xdotool key "$1"
    wait_until 10 screen_differs_from "$x_session_dir/menu.png" 100 || fail "no submenu came up for $1"
    xdotool key "$2"
}

start_program "$program"
passed=0

echo "- the default cubic first, as the picture command draws it"
type_into "${count_field[@]}" "$count"
type_into "${coordinates_field[@]}" "$points"
click_at "${spline_button[@]}"
expected "$x_session_dir/cubic.png"
wait_until 10 shows "$x_session_dir/cubic.png" || fail "the cubic differs in $(differing '#000000' "$x_session_dir/cubic.png") pixels"
passed=$((passed + 1))

echo "- Degree, 2 in the menu draws the quadratic"
choose_from_submenu g 2
expected "$x_session_dir/quadratic.png" --degree 2
wait_until 10 shows "$x_session_dir/quadratic.png" ||
    fail "the quadratic differs in $(differing '#000000' "$x_session_dir/quadratic.png") pixels"
passed=$((passed + 1))

echo "- Ends, Closed in the menu closes it"
choose_from_submenu e l
expected "$x_session_dir/closed.png" --degree 2 --ends closed
wait_until 10 shows "$x_session_dir/closed.png" ||
    fail "the closed quadratic differs in $(differing '#000000' "$x_session_dir/closed.png") pixels"
passed=$((passed + 1))

echo "- Show Segment Joins marks where the pieces meet"
open_context_menu 600 100
xdotool key j
expected "$x_session_dir/joins.png" --degree 2 --ends closed --segment-joins
wait_until 10 shows_joins "$x_session_dir/joins.png" ||
    fail "the joins differ in $(differing '#1050c0' "$x_session_dir/joins.png") pixels"
passed=$((passed + 1))

echo "- a dragged marker redraws the curve of that kind"
open_context_menu 600 100
xdotool key o
wait_until 10 marker_at 200 300 || fail "no marker at (200, 300) after Show Control Points"
press_and_move 200 300 260 330
wait_until 10 marker_at 260 330 || fail "the marker did not follow the pointer to (260, 330)"
xdotool mouseup 1
wait_until 10 coordinates_are "10, 10, 52, 66, 80, 60, 110, 10, 130, 50, 150, 20" || fail "the field holds: $(coordinates_text)"
points="10, 10, 52, 66, 80, 60, 110, 10, 130, 50, 150, 20"
expected "$x_session_dir/dragged.png" --degree 2 --ends closed --segment-joins --control-points
wait_until 10 shows "$x_session_dir/dragged.png" ||
    fail "after the drag the curve differs in $(differing '#000000' "$x_session_dir/dragged.png") pixels"
passed=$((passed + 1))

save_as() {
    xdotool key ctrl+s
    wait_until 10 xdotool search --onlyvisible --name '^Save Picture As$' || fail "no Save Picture As dialog"
    save_dialog=$(xdotool search --onlyvisible --name '^Save Picture As$' | head -n 1)
    xdotool windowfocus --sync "$save_dialog"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
    wait_until 10 test -s "$1" || fail "nothing was saved to $1"
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$'" || fail "the save dialog stayed open"
}

echo "- Save Picture As writes the CSV: six pieces of 101 samples, then the six points as typed"
save_as "$x_session_dir/curve.csv"
python3 - "$x_session_dir/curve.csv" <<'PYTHON' || fail "the CSV does not read as the closed quadratic's"
import csv, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))
gap = rows.index([])
samples, points = rows[:gap], rows[gap + 1:]
assert samples[0] == ["piece", "t", "x", "y"], samples[0]
assert len(samples) == 1 + 6 * 101, len(samples)
assert {row[0] for row in samples[1:]} == {str(p) for p in range(1, 7)}
assert samples[1][1] == "0" and samples[101][1] == "1", (samples[1], samples[101])
# A closed quadratic starts halfway between the first two points and ends
# where it began.
assert abs(float(samples[1][2]) - 31) < 1e-12 and abs(float(samples[1][3]) - 38) < 1e-12, samples[1]
assert samples[-1][2:] == samples[1][2:] or all(
    abs(float(a) - float(b)) < 1e-9 for a, b in zip(samples[-1][2:], samples[1][2:])), samples[-1]
assert points[0] == ["point", "x", "y"], points[0]
assert [[float(v) for v in row[1:]] for row in points[1:]] == [
    [10, 10], [52, 66], [80, 60], [110, 10], [130, 50], [150, 20]], points
PYTHON
passed=$((passed + 1))

echo "- Save Picture As writes the SVG, which librsvg renders as the window shows it"
save_as "$x_session_dir/curve.svg"
rsvg-convert "$x_session_dir/curve.svg" -o "$x_session_dir/rendered.png" || fail "librsvg cannot render the SVG"
# Smoothed at its edges, every black pixel of the rendering lies within a
# pixel of the screen's, and the other way round.
black_count() {
    convert "$1" -fill white +opaque "#000000" -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}
strays() {
    local from=$1 near=$2
    convert "$near" -negate -morphology Dilate Square:1 -negate "$x_session_dir/near.png"
    convert "$from" "$x_session_dir/near.png" -compose Lighten -composite "$x_session_dir/both.png"
    echo $(($(black_count "$from") - $(black_count "$x_session_dir/both.png")))
}
convert "$x_session_dir/rendered.png" -crop "755x504+0+0" +repage -fill white +opaque "#000000" "$x_session_dir/rendered-mask.png"
convert "$shot" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque "#000000" "$x_session_dir/screen-mask.png"
((rendered_black = $(black_count "$x_session_dir/rendered-mask.png"), rendered_black > 1000)) ||
    fail "the rendered SVG has $rendered_black black pixels"
[[ "$(strays "$x_session_dir/rendered-mask.png" "$x_session_dir/screen-mask.png")" == "0" &&
    "$(strays "$x_session_dir/screen-mask.png" "$x_session_dir/rendered-mask.png")" == "0" ]] ||
    fail "the rendered SVG strays from the screen's picture"
passed=$((passed + 1))

echo "- the kind is kept: the window closed, its saved picture draws the closed quadratic again"
wmctrl -i -c "$(printf "0x%x" "$app_window")"
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
"$program" -o "$x_session_dir/again.png" --input "$x_session_dir/curve.svg" || fail "the SVG does not open as a curve"
[[ "$(compare -metric AE "$x_session_dir/again.png" "$x_session_dir/dragged.png" null: 2>&1 || true)" == "0" ]] ||
    fail "the kept curve draws another picture"
passed=$((passed + 1))

echo "curve kinds window: $passed passed, 0 failed"
