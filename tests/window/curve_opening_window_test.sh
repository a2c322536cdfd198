#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Opening curves in a real window as a person meets it: a file name as long
# as the file system allows stands in Open Recent shortened, the menu far
# narrower than the screen, and opens. A picture saved after a failed plot,
# and a text file of points with a typo, open as they show (the frame
# alone, their texts in the fields and in what a save keeps), and `--input`
# draws the same. Over a curve with unsaved work Open..., Open Recent and
# Open Last Curve ask first: Cancel keeps it, Discard opens, Save saves it
# and opens. A file where the state folder should be is told once, at the
# first plot, and Open Last Curve names it; a read-only one is told once too.
set -euo pipefail
program=$1
here=$(dirname "$0")
# A private D-Bus session: the messages' texts are read through AT-SPI.
source "$here/private_bus.sh" "$@"
source "$here/x_session.sh"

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

# Ctrl+S, the path typed into Save Picture As, Return.
save_as() {
    xdotool key ctrl+s
    wait_until 10 save_dialog_shown || fail "no Save Picture As dialog"
    xdotool windowfocus --sync "$(save_dialog_shown)"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
    wait_until 10 test -s "$1" || fail "nothing was saved to $1"
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$'" || fail "the save dialog stayed open"
}
open_dialog() {
    xdotool search --onlyvisible --name '^Open$' 2>/dev/null | head -n 1 | grep .
}
# Ctrl+O, the path typed into the Open dialog, Return.
open_with_ctrl_o() {
    xdotool key ctrl+o
    wait_until 10 open_dialog || fail "no Open dialog"
    xdotool windowfocus --sync "$(open_dialog)"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Open$'" || fail "the Open dialog stayed open"
}
answer_error_dialog_with_ok() {
    wait_until 10 xdotool search --onlyvisible --name '^spline$' || fail "no error dialog titled spline"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^spline$' | head -n 1)" key Return
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^spline$'" || fail "the error dialog stayed open"
}
# The question before a curve with unsaved work is replaced, when it is on
# the screen: the small window titled spline with Save, Discard and Cancel
# (Save first and chosen; Tab goes to Discard, Tab again to Cancel).
question_shown() {
    xdotool search --onlyvisible --name '^spline$' 2>/dev/null | head -n 1 | grep .
}
answer_question() {
    wait_until 10 question_shown || fail "no question before the curve was replaced"
    xdotool windowfocus --sync "$(question_shown)" key "$@"
    wait_until 10 bash -c "! xdotool search --onlyvisible --name '^spline$'" || fail "the question stayed open"
}
# The texts of the message boxes on the screen, as a screen reader reads
# them (the program started with its accessibility bridge on).
message_text() {
    /usr/bin/python3 "$here/message_text.py"
}
same_pixels() {
    [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]]
}
# The black pixels inside the drawing area's frame on the screen now.
black_inside_the_frame() {
    screenshot "$x_session_dir/inside.png" &&
        convert "$x_session_dir/inside.png" -crop "740x480+$((client_x + 5))+$((client_y + 5))" +repage \
            -fill white +opaque black -fill black -opaque black -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}
curve_shown() {
    (($(black_inside_the_frame) > 100))
}
frame_only_shown() {
    (($(black_inside_the_frame) == 0))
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

echo "- a picture saved after a failed plot: --input draws what it shows, Open shows it, a save keeps its texts"
start_program "$program"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, x"
click_at "${spline_button[@]}"
answer_error_dialog_with_ok
save_as "$x_session_dir/F.png"
code=0
"$program" -o "$x_session_dir/o.png" --input "$x_session_dir/F.png" 2>"$x_session_dir/err" || code=$?
((code == 1)) && [[ "$(cat "$x_session_dir/err")" == 'spline: "x" is an invalid integer. The picture shows the frame only.' ]] ||
    fail "--input F.png: exit $code, $(cat "$x_session_dir/err")"
same_pixels "$x_session_dir/F.png" "$x_session_dir/o.png" || fail "--input F.png drew another picture than F.png shows"
type_into "${count_field[@]}" "6"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20"
click_at "${spline_button[@]}"
wait_until 10 curve_shown || fail "no curve after the plot of six points"
open_with_ctrl_o "$x_session_dir/F.png"
answer_question Tab space # Discard
wait_until 10 title_is "F.png" || fail "after Open the title is $(xdotool getwindowname "$app_window")"
wait_until 10 fields_are "4: 10, 10, 40, 60, 80, 60, 110, x" ||
    fail "after Open the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
wait_until 10 frame_only_shown || fail "after Open the picture is not the frame alone, as F.png is"
save_as "$x_session_dir/G.png"
grep -aq '^coordinates 10, 10, 40, 60, 80, 60, 110, x$' "$x_session_dir/G.png" && grep -aq '^points 0$' "$x_session_dir/G.png" ||
    fail "G.png keeps another curve than the window shows"
passed=$((passed + 1))

echo "- a text file of points with a typo opened over a curve: the frame alone, its texts kept by a save"
printf '4\n10, 10, 40, x\n' >"$x_session_dir/typo.txt"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
wait_until 10 curve_shown || fail "no curve after the plot of four points"
open_with_ctrl_o "$x_session_dir/typo.txt"
answer_question Tab space # Discard
wait_until 10 title_is "typo.txt" || fail "after Open the title is $(xdotool getwindowname "$app_window")"
wait_until 10 frame_only_shown || fail "after Open the picture is not the frame alone"
save_as "$x_session_dir/H.png"
grep -aq '^coordinates 10, 10, 40, x$' "$x_session_dir/H.png" || fail "H.png keeps another curve than the window shows"
code=0
"$program" -o "$x_session_dir/p.png" --input "$x_session_dir/typo.txt" 2>"$x_session_dir/err" || code=$?
((code == 1)) && same_pixels "$x_session_dir/H.png" "$x_session_dir/p.png" ||
    fail "--input typo.txt: exit $code, $(cat "$x_session_dir/err"), or another picture than the window's"
passed=$((passed + 1))

echo "- over unsaved work Open asks first: Cancel keeps the curve, Save saves it and opens"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 20"
click_at "${spline_button[@]}"
wait_until 10 curve_shown || fail "no curve after the plot"
open_with_ctrl_o "$x_session_dir/F.png"
answer_question Escape
fields_are "4: 10, 10, 40, 60, 80, 60, 110, 20" && curve_shown && title_is "H.png*" ||
    fail "after Cancel the window changed: $(xdotool getwindowname "$app_window"), $(coordinates_text)"
open_with_ctrl_o "$x_session_dir/F.png"
answer_question Return # Save, then the save dialog
wait_until 10 save_dialog_shown || fail "Save in the question brought no save dialog"
xdotool windowfocus --sync "$(save_dialog_shown)"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 -- "$x_session_dir/mine.png"
xdotool key Return
wait_until 10 title_is "F.png" || fail "after Save the title is $(xdotool getwindowname "$app_window")"
grep -aq '^coordinates 10, 10, 40, 60, 80, 60, 110, 20$' "$x_session_dir/mine.png" || fail "mine.png does not keep the curve"
passed=$((passed + 1))

echo "- Open Recent over unsaved work asks too; Discard opens"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 30"
click_at 300 480
open_context_menu 600 100
screenshot "$x_session_dir/menu.png"
xdotool key r
wait_until 10 screen_differs_from "$x_session_dir/menu.png" 1000 || fail "Open Recent did not open"
# F.png, opened last, then mine.png, saved before it.
xdotool key Down Return
answer_question Tab space # Discard
wait_until 10 title_is "mine.png" || fail "Open Recent opened nothing: the title is $(xdotool getwindowname "$app_window")"
wait_until 10 fields_are "4: 10, 10, 40, 60, 80, 60, 110, 20" || fail "Open Recent gave $(coordinates_text)"
passed=$((passed + 1))

echo "- killed, started again, text typed: Open Last Curve asks before it replaces the typing"
wait_until 10 grep -q '110, 20' "$XDG_STATE_HOME/spline/last-curve" || fail "the curve was not kept"
kill -KILL "$app_pid"
wait_for_exit 10
start_program "$program"
type_into "${coordinates_field[@]}" "typed, never plotted"
open_context_menu 600 100
xdotool key l
answer_question Escape
fields_are ": typed, never plotted" || fail "after Cancel the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"
open_context_menu 600 100
xdotool key l
answer_question Tab space # Discard
wait_until 10 fields_are "4: 10, 10, 40, 60, 80, 60, 110, 20" || fail "Open Last Curve gave $(coordinates_text)"
close_window
passed=$((passed + 1))

echo "- a file where the state folder should be: one message at the first plot, and Open Last Curve names the reason"
export XDG_STATE_HOME="$x_session_dir/blocked"
mkdir -p "$XDG_STATE_HOME"
printf 'not a folder\n' >"$XDG_STATE_HOME/spline"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
wait_until 10 question_shown || fail "no message that the curve could not be kept"
wait_until 10 message_text || fail "a screen reader finds no message"
said=$(message_text) || true
[[ "$said" == *"The curve could not be kept for Open Last Curve in \"$XDG_STATE_HOME/spline\": "* ]] ||
    fail "the message says: $said"
xdotool windowfocus --sync "$(question_shown)" key Return
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^spline$'" || fail "the message stayed open"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 30"
click_at "${spline_button[@]}"
wait_until 10 curve_shown || fail "no curve after the second plot"
open_context_menu 600 100
xdotool key l
says_keeping_failed() {
    [[ "$(message_text)" == *"There is no last curve: keeping it in \"$XDG_STATE_HOME/spline\" failed ("* ]]
}
wait_until 10 says_keeping_failed || fail "Open Last Curve says: $(message_text)"
(($(xdotool search --onlyvisible --name '^spline$' | wc -l) == 1)) || fail "more than one message: the failure was told again"
xdotool windowfocus --sync "$(question_shown)" key Return
close_window
passed=$((passed + 1))

echo "- a read-only state folder: one message at the first plot, Open Last Curve's the only one after"
# Another user where this one is the superuser, whom no mode stops.
as_user=()
((EUID != 0)) || as_user=(runuser -u nobody --)
readonly_home=$(mktemp -d "${TMPDIR:-/tmp}/spline-readonly-XXXXXX")
trap 'status=$?; chmod -R u+w "$readonly_home"; rm -rf "$readonly_home"; x_session_end "$status"' EXIT
mkdir "$readonly_home/spline"
((EUID != 0)) || chown -R nobody "$readonly_home"
chmod 0755 "$readonly_home"
chmod 0500 "$readonly_home/spline"
XDG_STATE_HOME="$readonly_home" start_program "${as_user[@]}" "$program"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
wait_until 10 question_shown || fail "no message that the curve could not be kept"
xdotool windowfocus --sync "$(question_shown)" key Return
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^spline$'" || fail "the message stayed open"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 30"
click_at "${spline_button[@]}"
wait_until 10 curve_shown || fail "no curve after the second plot"
open_context_menu 600 100
xdotool key l
wait_until 10 question_shown || fail "Open Last Curve said nothing"
(($(xdotool search --onlyvisible --name '^spline$' | wc -l) == 1)) || fail "more than one message: the failure was told again"
[[ ! -e "$readonly_home/spline/last-curve" ]] || fail "a last curve was kept in the read-only folder"
xdotool windowfocus --sync "$(question_shown)" key Return
close_window
passed=$((passed + 1))

echo "- spline FILE of a file that is not there: SIGTERM while its message shows ends the program with 0"
# The message takes the focus, so the window is not waited for as active.
"$program" "$x_session_dir/not-there.png" >"$x_session_dir/program.log" 2>&1 &
app_pid=$!
x_session_pids+=("$app_pid")
wait_until 10 question_shown || fail "no message that the file could not be opened"
kill -TERM "$app_pid"
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after SIGTERM"
passed=$((passed + 1))

echo "curve opening window: $passed passed, 0 failed"
