#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Opening curves in a real window as a person meets it: a file name as long
# as the file system allows stands in Open Recent shortened, the menu far
# narrower than the screen, and opens.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

coordinates_field=(368 571)
count_field=(56 528)
spline_button=(381 632)
passed=0

x_session_start
export LC_ALL=C.UTF-8
worked=(--count 4 --points '10, 10, 40, 60, 80, 60, 110, 10')
fields_are() {
    [[ "$(field_text "${count_field[@]}"): $(coordinates_text)" == "$1" ]]
}
title_is() {
    [[ "$(xdotool getwindowname "$app_window")" == "$1" ]]
}
close_window() {
    wmctrl -i -c "$app_window"
    wait_for_exit 10
    ((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
}
# The bounding box (WxH+X+Y) of the pixels that differ between two screenshots.
difference_box() {
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -format '%@' info:
}

# Takes a screenshot into the file; true when it is the same as the one before.
screen_settled() {
    [[ -f "$1" ]] && mv "$1" "$1.before.png"
    screenshot "$1" && [[ -f "$1.before.png" ]] && [[ "$(compare -metric AE "$1.before.png" "$1" null: 2>&1)" == 0 ]]
}

echo "- a name of 254 characters: Open Recent shortens it, far narrower than the screen, and opens it"
long_name="a long name $(printf 'n%.0s' {1..234}) end.png"
"$program" -o "$x_session_dir/$long_name" "${worked[@]}" || fail "the long-named picture was not made"
mkdir -p "$XDG_STATE_HOME/spline"
printf '%s\n' "$x_session_dir/$long_name" >"$XDG_STATE_HOME/spline/recent-files"
start_program "$program"
open_context_menu 600 100
screenshot "$x_session_dir/menu.png"
xdotool key r
wait_until 10 screen_differs_from "$x_session_dir/menu.png" 1000 || fail "Open Recent did not open"
# The box is measured once the submenu is drawn whole: two screenshots alike.
wait_until 10 screen_settled "$x_session_dir/recent.png" || fail "the screen did not settle"
box=$(difference_box "$x_session_dir/menu.png" "$x_session_dir/recent.png")
width=${box%%x*}
((width < 800)) || fail "Open Recent is $width pixels wide ($box)"
echo "  the menus' box: $box"
xdotool key Return
wait_until 10 title_is "$long_name" || fail "the entry opened nothing: the title is $(xdotool getwindowname "$app_window")"
wait_until 10 fields_are "4: 10, 10, 40, 60, 80, 60, 110, 10" ||
    fail "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
close_window
passed=$((passed + 1))

echo "curve opening window: $passed passed, 0 failed"
