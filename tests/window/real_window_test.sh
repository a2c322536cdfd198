#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program in a real window, used as a person would: type the worked
# example, press SPLINE and find the curve on the screen; press it with no
# count, meet the error dialog and leave with Esc; close the window through
# the window manager. Every exit must have code 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

# Where the controls' centres are, in client coordinates.
count_field=(56 528)
coordinates_field=(368 571)
spline_button=(381 632)

x_session_start
shot="$x_session_dir/shot.png"

echo "- the window opens at its place and size"
start_program "$program"
[[ "$client_x $client_y $client_width $client_height" == "335 129 755 680" ]] ||
    fail "client area is $client_width x $client_height at $client_x,$client_y"

echo "- the window carries the program's icon and class, for its frame and the taskbar"
icon_sizes=$(xprop -id "$app_window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ "$icon_sizes" == *"Icon (16 x 16)"*"Icon (48 x 48)"* ]] || fail "window icons: $icon_sizes"
xprop -id "$app_window" WM_CLASS | grep -q '"spline"' || fail "window class: $(xprop -id "$app_window" WM_CLASS)"

echo "- the worked example draws its curve"
type_into "${count_field[@]}" "4"
type_into "${coordinates_field[@]}" "10, 10, 40, 60, 80, 60, 110, 10"
click_at "${spline_button[@]}"
curve_shown() {
    screenshot "$shot" && [[ "$(pixel_of "$shot" 300 290)" == "000000" ]]
}
wait_until 10 curve_shown || fail "no curve at (300, 290)"
background=$(pixel_of "$shot" 1 1)
# The frame on the area's outermost pixels, the curve's samples.
for point in "0 0" "0 300" "300 0" "300 503" "208 258" "240 277" "300 290" "360 276" "390 260" "391 259"; do
    # shellcheck disable=SC2086
    [[ "$(pixel_of "$shot" $point)" == "000000" ]] || fail "pixel $point is not black"
done
# The curve's left-out end, either side of it, and the last visible column:
# the frame's right edge lies 15 pixels beyond the window's edge.
for point in "392 258" "300 200" "300 300" "100 258" "450 258" "754 300" "754 1"; do
    # shellcheck disable=SC2086
    [[ "$(pixel_of "$shot" $point)" == "$background" ]] || fail "pixel $point is not the background"
done
# Nothing but the curve inside the frame: its bounding box is the curve's.
drawn=$(convert "$shot" -crop "753x502+$((client_x + 1))+$((client_y + 1))" +repage -format '%@' info:)
[[ "$drawn" == "184x33+207+257" ]] || fail "drawing inside the frame spans $drawn"

# Puts the bytes on the standard input on the clipboard and pastes them into a field.
paste_bytes() {
    local field_x=$1 field_y=$2
    xclip -selection clipboard -loops 1 -i
    click_at "$field_x" "$field_y"
    xdotool key --clearmodifiers ctrl+a ctrl+v
}
error_dialog() {
    wait_until 10 xdotool search --onlyvisible --name '^spline$' || fail "no error dialog titled spline"
    xdotool search --onlyvisible --name '^spline$' | head -n 1
}
dialog_gone() {
    ! xdotool search --onlyvisible --name '^spline$'
}

echo "- right click opens the menu; its Copy Picture puts the picture on the clipboard as PNG"
open_context_menu 600 100
xdotool key c
copied_png() {
    xclip -selection clipboard -t image/png -o >"$x_session_dir/copied.png" 2>/dev/null &&
        [[ "$(identify -format '%wx%h' "$x_session_dir/copied.png")" == "770x504" ]]
}
wait_until 10 copied_png || fail "no 770x504 PNG on the clipboard"
[[ "$(convert "$x_session_dir/copied.png" -format '%[hex:p{300,290}]' info: | cut -c1-6)" == "000000" ]] ||
    fail "the copied picture has no curve at (300, 290)"

# Ctrl+S, and a name typed into Save Picture As, then Return.
save_as() {
    xdotool key ctrl+s
    wait_until 10 xdotool search --onlyvisible --name '^Save Picture As$' || fail "no Save Picture As dialog"
    save_dialog=$(xdotool search --onlyvisible --name '^Save Picture As$' | head -n 1)
    xdotool windowfocus --sync "$save_dialog"
    # The name field has the focus, with the suggested name selected.
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 -- "$1"
    xdotool key Return
}

echo "- Ctrl+S opens Save Picture As; a name typed there is saved as that PNG"
saved="$x_session_dir/saved.png"
save_as "$saved"
wait_until 10 test -s "$saved" || fail "the picture was not saved to $saved"
expect_saved_worked_example "$saved"
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$'" || fail "the save dialog stayed open"

echo "- saved again under that name, the picture shows around the question whether to replace it; No keeps the file and returns to the dialog"
screenshot "$x_session_dir/before-replace.png"
save_as "$saved"
wait_until 10 replace_question || fail "no question whether to replace $saved"
question=$(replace_question)
wait_until 10 picture_shown_around "$x_session_dir/before-replace.png" "$question" ||
    fail "the picture is not shown around the question (see $x_session_dir/around.png)"
before_bytes=$(md5sum <"$saved")
xdotool windowfocus --sync "$question" key Escape
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$' | grep -qx '$question'" ||
    fail "the question stayed open"
# The dialog again, in the same folder with the same name: Return there asks
# about the same file once more; No again, then the dialog cancelled.
wait_until 10 save_dialog_shown || fail "No did not return to the dialog"
xdotool windowfocus --sync "$(save_dialog_shown)" key Return
wait_until 10 replace_question || fail "the dialog that came back does not offer $saved"
xdotool windowfocus --sync "$(replace_question)" key Escape
wait_until 10 save_dialog_shown || fail "No did not return to the dialog a second time"
xdotool windowfocus --sync "$(save_dialog_shown)" key Escape
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Save Picture As$'" || fail "the dialog stayed open"
[[ "$(md5sum <"$saved")" == "$before_bytes" ]] || fail "No replaced the file"

echo "- Enter in the count field plots: an empty count brings up the dialog, Enter answers OK"
type_into "${count_field[@]}" ""
xdotool key Return
dialog=$(error_dialog)
xdotool windowfocus --sync "$dialog" key Return
wait_until 10 dialog_gone || fail "Enter did not close the dialog"
kill -0 "$app_pid" || fail "the program ended after OK"

echo "- a pasted token of 32,767 characters: the dialog fits the screen, OK goes on"
type_into "${count_field[@]}" "1"
{ for ((i = 0; i < 10922; i++)); do printf 'ab-'; done; printf 'a'; } | paste_bytes "${coordinates_field[@]}"
click_at "${spline_button[@]}"
dialog=$(error_dialog)
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
read -r dialog_x dialog_y dialog_width dialog_height < <(client_geometry "$dialog")
((dialog_x >= 0 && dialog_y >= 0 && dialog_x + dialog_width <= screen_width && dialog_y + dialog_height <= screen_height)) ||
    fail "the dialog ($dialog_width x $dialog_height at $dialog_x,$dialog_y) leaves the screen"
# OK and Cancel share the bottom row: both are on the screen when the whole dialog is.
xdotool windowfocus --sync "$dialog" key Return
wait_until 10 dialog_gone || fail "OK did not close the dialog"
kill -0 "$app_pid" || fail "the program ended after OK"

echo "- a NUL in the count: the dialog quotes all of it"
printf '12\0x' | paste_bytes "${count_field[@]}"
click_at "${spline_button[@]}"
dialog=$(error_dialog)
# Ctrl+C copies a message box's text; read it back from the clipboard.
xdotool windowfocus --sync "$dialog" key ctrl+c
copied_quote() {
    xclip -selection clipboard -o | od -An -c | tr -s ' ' | grep -qF '" 1 2 \0 x " i s'
}
wait_until 5 copied_quote || fail "the dialog's text is $(xclip -selection clipboard -o | od -An -c | head -n 3)"
xdotool windowfocus --sync "$dialog" key Return
wait_until 10 dialog_gone || fail "OK did not close the dialog"

echo "- an empty count brings up the error dialog; Esc ends the program with code 0"
type_into "${count_field[@]}" ""
click_at "${spline_button[@]}"
escape_from_error_dialog

echo "- closing the window from the window manager ends the program with code 0"
start_program "$program"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"

echo "- with no display the program says so in one line and exits with code 1"
no_display_exit=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>"$x_session_dir/no-display.log" || no_display_exit=$?
((no_display_exit == 1)) || fail "exit code $no_display_exit without a display"
[[ "$(wc -l <"$x_session_dir/no-display.log")" == 1 &&
    "$(cat "$x_session_dir/no-display.log")" == *": needs a graphical session; could not open display (DISPLAY is not set)" ]] ||
    fail "without a display it said: $(cat "$x_session_dir/no-display.log")"

echo "real window: 11 passed, 0 failed"
