#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The Windows build in a real window under Wine, on Xvfb with openbox: the
# window at its place and size, the worked example drawn pixel for pixel as
# the Linux build draws it, the error dialog's OK, Cancel and Esc, the close
# box, and Save Picture As through Windows' own file dialog.
#   wine_window_test.sh SPLINE.EXE
# Qt's variables do not reach a program under Wine, so nothing here relies
# on them.
set -euo pipefail
program=$1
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

echo "- an invalid count brings up the error dialog; OK goes on"
type_into 56 528 "x"
click_at 381 632
dialog=$(error_dialog)
xdotool windowfocus --sync "$dialog" key Return
wait_until 20 bash -c "! xdotool search --onlyvisible --name '^spline\$'" || fail "OK did not close the dialog"
kill -0 "$app_pid" || fail "the program ended after OK"
passed=$((passed + 1))

echo "- Save Picture As writes the picture as a PNG"
saved="$x_session_dir/saved.png"
draw_the_worked_example "$shot"
xdotool key ctrl+s
wait_until 20 xdotool search --onlyvisible --name '^Save Picture As$' || fail "no Save Picture As dialog"
save_dialog=$(xdotool search --onlyvisible --name '^Save Picture As$' | head -n 1)
xdotool windowfocus --sync "$save_dialog"
# Windows' edit boxes of old take no Ctrl+A.
xdotool key --clearmodifiers Home shift+End
xdotool type --delay 5 -- "Z:${saved//\//\\}"
xdotool key Return
wait_until 20 test -s "$saved" || fail "the picture was not saved to $saved"
expect_saved_worked_example "$saved"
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
