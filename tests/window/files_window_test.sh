#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The window and the files around it, as a careless or hostile session gives
# them: a state folder made readable by mkdir -p, a file-size limit, names
# that are not UTF-8 or start with a dash, what a kill left unfinished, and a
# session without a runtime folder.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

coordinates_field=(368 571)
count_field=(56 528)
spline_button=(381 632)
worked='10, 10, 40, 60, 80, 60, 110, 10'
passed=0
failed=0
# A section's finding: counted, and the next section goes on.
found() {
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
wrong() {
    echo "FAIL: $*" >&2
    return 1
}

x_session_start
export LC_ALL=C.UTF-8
state="$XDG_STATE_HOME/spline"
title_is() {
    [[ "$(xdotool getwindowname "$app_window")" == "$1" ]]
}
fields_are() {
    [[ "$(field_text "${count_field[@]}"): $(coordinates_text)" == "$1" ]]
}
permissions_of() { stat -c %a "$1"; }
only_in() { [[ "$(ls -A "$1" | tr '\n' ' ')" == "$2" ]]; }
close_window() {
    wmctrl -c "$1"
    wait_for_exit 10
    ((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
}
save_as() {
    xdotool key ctrl+s
    wait_until 10 save_dialog_shown || fail "no Save Picture As dialog"
    xdotool windowfocus --sync "$(save_dialog_shown)"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
}

echo "- a state folder made by mkdir -p, umask 022: the last curve and the recent list are the user's alone"
mkdir -p "$state"
chmod 0755 "$state"
umask 022
start_program "$program"
type_into "${count_field[@]}" 4
type_into "${coordinates_field[@]}" "$worked"
click_at "${spline_button[@]}"
wait_until 10 test -s "$state/last-curve" || fail "the plotted curve was not kept"
save_as "$x_session_dir/kept.png"
wait_until 10 test -s "$state/recent-files" || fail "the saved picture is not in the recent list"
found eval '[[ "$(permissions_of "$state/last-curve") $(permissions_of "$state/recent-files")" == "600 600" ]] ||
    wrong "the state files are $(permissions_of "$state/last-curve") and $(permissions_of "$state/recent-files")"'
close_window kept.png

echo "- what a kill -9 left unfinished: a whole last curve comes back at the next start, one cut short goes"
rm -f "$state/last-curve"
# The last curve as a kill in the middle of its write leaves it: whole, but
# never given its name; and beside it one cut short.
"$program" -o "$x_session_dir/five.png" --count 5 --points "$worked, 130, 50" 2>/dev/null
app_title="five\\.png" start_program "$program" "$x_session_dir/five.png"
wait_until 10 test -s "$state/last-curve" || fail "the opened curve was not kept"
close_window five.png
mv "$state/last-curve" "$state/.spline-0123abcd.tmp"
head -c 50 "$state/.spline-0123abcd.tmp" >"$state/.spline-4567cdef.tmp"
start_program "$program"
open_context_menu 600 100
xdotool key l
found eval 'wait_until 10 fields_are "5: $worked, 130, 50" ||
    wrong "Open Last Curve gave $(field_text "${count_field[@]}"): $(coordinates_text)"'
# The message that there is none, if it came.
xdotool key Escape
left=$(cd "$state" && ls -A | tr '\n' ' ')
found eval '[[ "$left" == "last-curve recent-files " ]] || wrong "the state folder holds $left"'
close_window Form1

echo "- spline old\\xe9.txt (a Latin-1 name) and spline -- -x.txt: each file opens"
printf '4\n%s\n' "$worked" >"$x_session_dir/"$'old\xe9.txt'
printf '4\n%s, 130, 50\n' "$worked" >"$x_session_dir/-x.txt"
# (Form1 where it failed to open, so that the sections after it still run.)
app_title='(old.*\.txt|Form1)' start_program "$program" "$x_session_dir/"$'old\xe9.txt'
found eval 'wait_until 10 fields_are "4: $worked" || wrong "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"'
close_window "$(xdotool getwindowname "$app_window")"
cd "$x_session_dir"
app_title='(-x\.txt|Form1)' start_program "$program" -- -x.txt
cd - >/dev/null
found eval 'wait_until 10 fields_are "4: $worked, 130, 50" || wrong "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"'
close_window "$(xdotool getwindowname "$app_window")"

if command -v exiftool >/dev/null; then
    echo "- spline titled.pdf, whose title exiftool set: the curve it shows"
    "$program" -o "$x_session_dir/titled.pdf" --count 4 --points "$worked" 2>/dev/null
    exiftool -q -overwrite_original -Title='My curve' "$x_session_dir/titled.pdf" >/dev/null 2>&1
    app_title='(titled\.pdf|Form1)' start_program "$program" "$x_session_dir/titled.pdf"
    found eval 'wait_until 10 fields_are "4: $worked" || wrong "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"'
    close_window "$(xdotool getwindowname "$app_window")"
fi

echo "- spline utf16.svg, as xmllint --encode UTF-16 writes it: the curve it keeps"
"$program" -o "$x_session_dir/base.svg" --count 4 --points "$worked" 2>/dev/null
xmllint --encode UTF-16 "$x_session_dir/base.svg" >"$x_session_dir/utf16.svg"
app_title='(utf16\.svg|Form1)' start_program "$program" "$x_session_dir/utf16.svg"
found eval 'wait_until 10 fields_are "4: $worked" || wrong "the fields hold $(field_text "${count_field[@]}"): $(coordinates_text)"'
close_window "$(xdotool getwindowname "$app_window")"

echo "- a session without XDG_RUNTIME_DIR: nothing on standard error, through a plot and the save dialog"
start_program env -u XDG_RUNTIME_DIR "$program"
type_into "${count_field[@]}" 4
type_into "${coordinates_field[@]}" "$worked"
click_at "${spline_button[@]}"
xdotool key ctrl+s
wait_until 10 save_dialog_shown || fail "no Save Picture As dialog"
xdotool windowactivate --sync "$(save_dialog_shown)" key Escape
wait_until 10 bash -c '! save_dialog_shown' 2>/dev/null || true
close_window Form1
found eval '[[ ! -s "$x_session_dir/program.log" ]] || wrong "the program printed: $(cat "$x_session_dir/program.log")"'
# Qt's other warnings still get through.
start_program env -u XDG_RUNTIME_DIR "$program" -style no-such-style
close_window Form1
found eval 'grep -q "no-such-style" "$x_session_dir/program.log" || wrong "the warning about the style was lost: $(cat "$x_session_dir/program.log")"'
found eval '! grep -q XDG_RUNTIME_DIR "$x_session_dir/program.log" || wrong "the program printed: $(cat "$x_session_dir/program.log")"'

echo "- past a file-size limit (ulimit -f 4), Ctrl+S big.svg: the system's reason, the window kept, nothing left"
mkdir "$x_session_dir/limit"
thirty=$(for i in $(seq 0 29); do printf '%d, %d, ' $((10 + i * 30)) $((10 + i % 3 * 40)); done)
start_program bash -c 'ulimit -f 4; exec "$0"' "$program"
type_into "${count_field[@]}" 30
type_into "${coordinates_field[@]}" "${thirty%, }"
click_at "${spline_button[@]}"
save_as "$x_session_dir/limit/big.svg"
found eval 'wait_until 10 replace_question || wrong "no message that the picture could not be saved"'
# Its words are the command line's (tests/app/files_command_test.sh).
replace_question >/dev/null && xdotool windowactivate --sync "$(replace_question)" key Return
found eval 'kill -0 "$app_pid" 2>/dev/null || wrong "the program ended"'
found eval 'only_in "$x_session_dir/limit" "" || wrong "the folder holds $(ls -A "$x_session_dir/limit")"'
found eval 'wait_until 10 coordinates_are "${thirty%, }" || wrong "the field holds $(coordinates_text)"'
kill -0 "$app_pid" 2>/dev/null && close_window Form1

echo "files window: $passed passed, $failed failed"
((failed == 0))
