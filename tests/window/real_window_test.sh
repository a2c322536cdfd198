#!/usr/bin/env bash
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

echo "- an empty count brings up the error dialog; Esc ends the program with code 0"
type_into "${count_field[@]}" ""
click_at "${spline_button[@]}"
wait_until 10 xdotool search --onlyvisible --name '^spline$' || fail "no error dialog titled spline"
dialog=$(xdotool search --onlyvisible --name '^spline$' | head -n 1)
xdotool windowactivate --sync "$dialog" key Escape
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after Esc"

echo "- closing the window from the window manager ends the program with code 0"
start_program "$program"
wmctrl -c Form1
wait_for_exit 10
((app_exit_code == 0)) || fail "exit code $app_exit_code after closing the window"

echo "real window: 5 passed, 0 failed"
