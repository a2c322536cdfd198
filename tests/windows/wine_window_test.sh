#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The Windows build in a real window under Wine, on Xvfb with openbox: the
# window at its place and size, the worked example drawn pixel for pixel as
# the Linux build draws it, a control point's marker dragged with the mouse
# and the drag undone with Ctrl+Z, the error dialog's OK, Cancel and Esc, the
# close box, and Save Picture As through Windows' own file dialog: in the Pictures
# folder, with the names it keeps, adds a suffix to, or refuses.
#   wine_window_test.sh SPLINE.EXE
# Qt's variables do not reach a program under Wine, so nothing here relies
# on them.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$0")
source "$here/wine_session.sh"

wine_session_start
shot="$x_session_dir/shot.png"
passed=0

error_dialog() {
    wait_until 20 xdotool search --onlyvisible --name '^spline$' || fail "no error dialog titled spline"
    xdotool search --onlyvisible --name '^spline$' | head -n 1
}

echo "- the window opens at its place and size"
start_program "$wine" "$program"
[[ "$client_x $client_y $client_width $client_height" == "335 129 755 680" ]] ||
    fail "client area is $client_width x $client_height at $client_x,$client_y"
passed=$((passed + 1))

echo "- the worked example is drawn as the Linux build draws it"
draw_the_worked_example "$shot"
# Black is the frame and the curve; the window's background is the platform's.
convert "$shot" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque black -monochrome "$x_session_dir/black.png"
differing=$(compare -metric AE "$here/worked_click_black.png" "$x_session_dir/black.png" null: 2>&1) || true
[[ "$differing" == 0 ]] || fail "$differing pixels differ from the Linux build's picture"
passed=$((passed + 1))

echo "- with the control points shown, a dragged marker takes its point along"
open_context_menu 600 100
xdotool key o
wait_until 20 marker_at 200 300 || fail "no marker at (200, 300) after Show Control Points"
drag_second_worked_marker 20
passed=$((passed + 1))

echo "- Ctrl+Z in the drawing area puts the dragged point back"
click_at 300 480
xdotool key --clearmodifiers ctrl+z
wait_until 20 marker_at 200 300 || fail "Ctrl+Z did not bring the marker back to (200, 300)"
no_marker_at 260 330 || fail "Ctrl+Z left a marker at (260, 330)"
wait_until 20 coordinates_are "10, 10, 40, 60, 80, 60, 110, 10" || fail "after Ctrl+Z the field holds: $(coordinates_text)"
# The control points hidden again, for the picture the checks below expect.
open_context_menu 600 100
xdotool key o
wait_until 20 no_marker_at 50 50 || fail "the markers stayed after Show Control Points was turned off"
passed=$((passed + 1))

echo "- an invalid count brings up the error dialog; OK goes on"
type_into 56 528 "x"
click_at 381 632
dialog=$(error_dialog)
xdotool windowfocus --sync "$dialog" key Return
wait_until 20 bash -c "! xdotool search --onlyvisible --name '^spline\$'" || fail "OK did not close the dialog"
kill -0 "$app_pid" || fail "the program ended after OK"
passed=$((passed + 1))

# Types a name into Save Picture As, Windows' own dialog, and presses Return.
save_dialog=""
save_as() {
    xdotool windowactivate --sync "$app_window" key ctrl+s
    wait_until 20 xdotool search --onlyvisible --name '^Save Picture As$' || fail "no Save Picture As dialog"
    save_dialog=$(xdotool search --onlyvisible --name '^Save Picture As$' | head -n 1)
    xdotool windowfocus --sync "$save_dialog"
    # Windows' edit boxes of old take no Ctrl+A.
    xdotool key --clearmodifiers Home shift+End
    xdotool type --delay 5 -- "$1"
    xdotool key Return
}
saves="$x_session_dir/saves"
mkdir "$saves"
in_saves() {
    local path="$saves/$1"
    echo "Z:${path//\//\\}"
}

echo "- Save Picture As writes the picture as a PNG"
saved="$x_session_dir/saved.png"
draw_the_worked_example "$shot"
save_as "Z:${saved//\//\\}"
wait_until 20 test -s "$saved" || fail "the picture was not saved to $saved"
expect_saved_worked_example "$saved"
passed=$((passed + 1))

echo "- Save Picture As opens in the Pictures folder, not where the program started"
# The prefix's Pictures is the home folder; a folder of its own instead.
pictures=$("$wine" winepath -u "$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' \
    /v 'My Pictures' | tr -d '\r' | sed -nE 's/.*REG_SZ +//p')" | tr -d '\r')
[[ -n "$pictures" ]] || fail "Wine names no Pictures folder"
rm -f "$pictures" && mkdir -p "$pictures"
# Saved, the window is titled after the file: closed by its id.
wmctrl -i -c "$app_window"
wait_for_exit 20
started_in="$x_session_dir/started-in"
mkdir "$started_in"
pushd "$started_in" >/dev/null
start_program "$wine" "$program"
popd >/dev/null
draw_the_worked_example "$shot"
save_as "from-the-dialog.png"
wait_until 20 test -s "$pictures/from-the-dialog.png" ||
    fail "not saved in the Pictures folder: $(ls "$pictures" "$started_in")"
expect_saved_worked_example "$pictures/from-the-dialog.png"
[[ -z "$(ls "$started_in")" ]] || fail "saved where the program started: $(ls "$started_in")"
passed=$((passed + 1))

echo "- a name keeps a suffix of the types offered, and any other gets the chosen type's"
save_as "$(in_saves pic.svg)"
wait_until 20 test -s "$saves/pic.svg" || fail "pic.svg was not saved: $(ls "$saves")"
grep -q '<svg' "$saves/pic.svg" || fail "pic.svg is not SVG: $(head -c 60 "$saves/pic.svg")"
save_as "$(in_saves pic.jpg)"
wait_until 20 test -s "$saves/pic.jpg.png" || fail "pic.jpg was not saved as pic.jpg.png: $(ls "$saves")"
expect_saved_worked_example "$saves/pic.jpg.png"
[[ "$(ls "$saves" | tr '\n' ' ')" == "pic.jpg.png pic.svg " ]] || fail "saved: $(ls "$saves")"
passed=$((passed + 1))

echo "- saved again under a name, the picture shows around the question whether to replace it; No keeps the file and returns to the dialog"
screenshot "$x_session_dir/before-replace.png"
before_bytes=$(md5sum <"$saves/pic.svg")
save_as "$(in_saves pic.svg)"
wait_until 20 replace_question || fail "no question whether to replace pic.svg"
question=$(replace_question)
wait_until 20 picture_shown_around "$x_session_dir/before-replace.png" "$question" ||
    fail "the picture is not shown around the question (see $x_session_dir/around.png)"
xdotool windowfocus --sync "$question" key Escape
wait_until 20 bash -c "! xdotool search --onlyvisible --name '^Save Picture As\$' | grep -qx '$question'" ||
    fail "the question stayed open"
# The dialog again, in the same folder with the same name: Return there asks
# about the same file once more; No again, then the dialog cancelled.
wait_until 20 save_dialog_shown || fail "No did not return to the dialog"
xdotool windowfocus --sync "$(save_dialog_shown)" key Return
wait_until 20 replace_question || fail "the dialog that came back does not offer pic.svg"
xdotool windowfocus --sync "$(replace_question)" key Escape
wait_until 20 save_dialog_shown || fail "No did not return to the dialog a second time"
xdotool windowfocus --sync "$(save_dialog_shown)" key Escape
wait_until 20 bash -c "! xdotool search --onlyvisible --name '^Save Picture As\$'" || fail "the dialog stayed open"
[[ "$(md5sum <"$saves/pic.svg")" == "$before_bytes" ]] || fail "No replaced the file"
passed=$((passed + 1))

echo "- a name ending in a dot is refused with a message, and nothing is saved"
save_as "$(in_saves dot.png.)"
refusal_shown() {
    xdotool search --onlyvisible --name '^Save Picture As$' | grep -vqx "$save_dialog"
}
wait_until 20 refusal_shown || fail "no message came up"
message=$(xdotool search --onlyvisible --name '^Save Picture As$' | grep -vx "$save_dialog" | head -n 1)
xdotool windowfocus --sync "$message" key Return
wait_until 20 bash -c "! xdotool search --onlyvisible --name '^Save Picture As\$'" || fail "the message stayed"
[[ "$(ls "$saves" | tr '\n' ' ')" == "pic.jpg.png pic.svg " ]] || fail "saved: $(ls "$saves")"
passed=$((passed + 1))

echo "- Esc in the error dialog ends the program with code 0"
type_into 56 528 ""
click_at 381 632
escape_from_error_dialog
passed=$((passed + 1))

echo "- Cancel in the error dialog ends the program with code 0"
start_program "$wine" "$program"
click_at 381 632
dialog=$(error_dialog)
# OK has the focus; Tab moves it to Cancel, and space presses that.
xdotool windowfocus --sync "$dialog" key Tab space
wait_for_exit 20
((app_exit_code == 0)) || fail "exit code $app_exit_code after Cancel"
passed=$((passed + 1))

echo "- the close box ends the program with code 0"
start_program "$wine" "$program"
wmctrl -c Form1
wait_for_exit 20
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"
passed=$((passed + 1))

echo "window under Wine: $passed passed, 0 failed"
