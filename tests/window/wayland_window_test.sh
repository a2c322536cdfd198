#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program on Qt's Wayland platform under weston, with no X display of its
# own to fall back to. Weston runs as a window of a private X server, which
# lets xdotool be the keyboard and mouse and ImageMagick read the screen; its
# kiosk shell shows the program's window full screen at the top-left corner.
# The worked example plotted with Enter, the context menu's Copy Picture
# (read back with wl-paste), the control points, a marker dragged, a point
# inserted by a double-click and both undone with Ctrl+Z, Save Picture As
# through the file dialog; then on an output of two device pixels per pixel an even
# curve; and ending the session (SIGTERM) closes the window with exit code 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

X_SESSION_SCREEN=2600x2000x24 x_session_start bare
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
stop_weston() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    weston_pid=""
}
cleanup() {
    local status=$?
    stop_weston
    ((status == 0)) || keep_logs "$runtime"
    x_session_end "$status"
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=spline-test
# Under the sanitizers: Qt's Wayland clipboard keeps what is copied to the
# process's end and never frees it, so the picture copied here, and the
# fields' texts copied to be read back, count as leaked at exit. Allowed in
# this session only; the X session's copies are checked for leaks as they
# are.
if [[ "${LSAN_OPTIONS:-}" == *suppressions=* ]]; then
    shared_suppressions=${LSAN_OPTIONS#*suppressions=}
    shared_suppressions=${shared_suppressions%%:*}
    { cat "$shared_suppressions"; printf 'leak:TPaintBox::picture\nleak:copyPictureToClipboard\nleak:QWidgetLineControl::copy\n'; } >"$runtime/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$shared_suppressions/suppressions=$runtime/lsan.supp}
fi
shot="$runtime/shot.png"
# The program's home, where Save Picture As opens, holds one file to probe
# the dialog with.
mkdir "$runtime/home"
touch "$runtime/home/probe.png"

# Starts weston with an output of that many device pixels (width, height) and
# that scale, then the program on it; the client area starts where weston's
# window does.
start_on_weston() {
    local width=$1 height=$2 scale=$3
    weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so --socket="$WAYLAND_DISPLAY" \
        --idle-time=0 --width="$width" --height="$height" --scale="$scale" >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    wait_until 10 test -S "$runtime/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$runtime/weston.log")"
    wait_until 10 xdotool search --class "^Weston Compositor$" || fail "no weston window: $(cat "$runtime/weston.log")"
    read -r client_x client_y _ _ < <(client_geometry "$(xdotool search --class "^Weston Compositor$" | head -n 1)")
    # Under the sanitizers: whole stacks, so that the leak suppressions for
    # Qt's Wayland platform can see its frames.
    env -u DISPLAY HOME="$runtime/home" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" QT_QPA_PLATFORM=wayland \
        "$program" >"$runtime/program.log" 2>&1 &
    app_pid=$!
    # The window's background over most of the output, at rest.
    painted() {
        screenshot "$shot" &&
            [[ "$(convert "$shot" -crop "${width}x${height}+${client_x}+${client_y}" +repage -fill black +opaque '#efefef' \
                -fill white -opaque '#efefef' -format '%[fx:mean > 0.5]' info:)" == 1 ]]
    }
    wait_until 20 painted || fail "no painted window on the screen; $(cat "$runtime/program.log")"
    kill -0 "$app_pid" || fail "the program ended: $(cat "$runtime/program.log")"
    # Let the pointer give the keyboard to weston's window.
    xdotool mousemove --sync "$((client_x + 10))" "$((client_y + 10))"
}

# The end of the session closes the window with exit code 0.
end_with_sigterm() {
    kill -TERM "$app_pid"
    wait_for_exit 10
    ((app_exit_code == 0)) || fail "exit code $app_exit_code after SIGTERM: $(cat "$runtime/program.log")"
    stop_weston
}

shows() {
    screenshot "$shot" && [[ "$(pixel_of "$shot" "$1" "$2")" == "$3" ]]
}

echo "- the window maps and paints under Wayland"
start_on_weston 1280 1024 1

echo "- Enter in the coordinates field plots the worked example"
type_into 56 528 "4"
type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10"
xdotool key Return
wait_until 10 shows 300 290 000000 || fail "no curve at (300, 290)"

echo "- right click opens the menu; its Copy Picture puts the picture on the clipboard as PNG"
open_context_menu 600 100
xdotool key c
copied="$runtime/copied.png"
copied_png() {
    timeout 5 env -u DISPLAY wl-paste --type image/png >"$copied" 2>/dev/null &&
        [[ "$(identify -format '%wx%h' "$copied")" == "1295x848" ]]
}
wait_until 10 copied_png || fail "no 1295x848 PNG on the clipboard"
[[ "$(convert "$copied" -format '%[hex:p{300,290}]' info: | cut -c1-6)" == "000000" ]] ||
    fail "the copied picture has no curve at (300, 290)"

echo "- Show Control Points marks the points beneath the curve"
open_context_menu 600 100
xdotool key o
wait_until 10 shows 50 50 707070 || fail "no marker at (50, 50)"
shows 300 290 000000 || fail "the curve is gone at (300, 290)"

# The fields' texts, copied through the Wayland clipboard instead.
field_text() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    timeout 5 env -u DISPLAY wl-paste --no-newline --type text/plain
}
fields_are() {
    [[ "$(field_text 56 528): $(field_text 368 571)" == "$1" ]]
}

# Weston draws the pointer into its output: it is moved off a marker before
# the marker is looked for.
pointer_aside() {
    pointer_to $((client_x + 700)) $((client_y + 450))
}

echo "- a dragged marker takes its point along, and the field holds the moved point"
press_and_move 200 300 260 330
xdotool mouseup 1
pointer_aside
wait_until 10 marker_at 260 330 || fail "the marker did not follow the pointer to (260, 330)"
wait_until 10 fields_are "4: 10, 10, 52, 66, 80, 60, 110, 10" ||
    fail "after the drag the fields hold $(field_text 56 528): $(field_text 368 571)"
no_marker_at 200 300 || fail "a marker stayed at (200, 300)"

echo "- a double-click on a side of the control polygon inserts a point there"
double_click_at 475 175
pointer_aside
wait_until 10 marker_at 475 175 || fail "no marker at (475, 175) after the double-click"
wait_until 10 fields_are "5: 10, 10, 52, 66, 80, 60, 95, 35, 110, 10" ||
    fail "after the double-click the fields hold $(field_text 56 528): $(field_text 368 571)"

echo "- Ctrl+Z in the drawing area undoes the insertion, then the drag"
click_at 300 480
xdotool key --clearmodifiers ctrl+z
wait_until 10 no_marker_at 475 175 || fail "Ctrl+Z left the marker at (475, 175)"
wait_until 10 fields_are "4: 10, 10, 52, 66, 80, 60, 110, 10" ||
    fail "after Ctrl+Z the fields hold $(field_text 56 528): $(field_text 368 571)"
click_at 300 480
xdotool key --clearmodifiers ctrl+z
wait_until 10 marker_at 200 300 || fail "the second Ctrl+Z did not bring the marker back to (200, 300)"
wait_until 10 fields_are "4: 10, 10, 40, 60, 80, 60, 110, 10" ||
    fail "after the second Ctrl+Z the fields hold $(field_text 56 528): $(field_text 368 571)"
shows 300 290 000000 || fail "the curve is not back at (300, 290)"

echo "- Ctrl+S opens Save Picture As; a name typed there is saved as that PNG"
saved="$runtime/saved.png"
screenshot "$runtime/before.png"
xdotool key ctrl+s
# No window of its own to wait for: wait until the dialog covers much of the screen.
dialog_shown() {
    local changed
    screenshot "$shot" || return 1
    changed=$(compare -metric AE "$runtime/before.png" "$shot" null: 2>&1) || true
    (($(printf '%.0f' "$changed") > 100000))
}
wait_until 20 dialog_shown || fail "no Save Picture As dialog on the screen"
# The name field may lie beyond the output; the list shows what it takes:
# the probe's name typed there selects the probe in the list.
dialog_takes_keys() {
    screenshot "$runtime/before-keys.png" && xdotool key --clearmodifiers ctrl+a && xdotool type -- probe.png &&
        wait_until 3 screen_differs_from "$runtime/before-keys.png" 200
}
wait_until 20 dialog_takes_keys || fail "the save dialog takes no keys"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 -- "$saved"
xdotool key Return
wait_until 10 test -s "$saved" || fail "the picture was not saved to $saved"
saved_pixel() {
    convert "$saved" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
[[ "$(saved_pixel 300 290) $(saved_pixel 50 50)" == "000000 707070" ]] ||
    fail "the saved picture lacks the curve or the markers"
end_with_sigterm

echo "- on an output of two device pixels per pixel the curve is two pixels thick in every column, and finer than the window's pixels"
start_on_weston 2400 1800 2
type_into 112 1056 "7"
type_into 736 1142 "5, 50, 30, 58, 55, 50, 80, 58, 105, 50, 130, 58, 150, 50"
xdotool key Return
wave_shown() {
    screenshot "$shot" &&
        [[ "$(convert "$shot" -crop "1200x120+$((client_x + 200))+$((client_y + 480))" +repage \
            -fill white +opaque black -format '%[fx:minima.r]' info:)" == "0" ]]
}
wait_until 10 wave_shown || fail "no curve on the screen"
for point in "0 600" "1 600" "600 0" "600 1"; do
    # shellcheck disable=SC2086
    [[ "$(pixel_of "$shot" $point)" == "000000" ]] || fail "frame pixel $point is not black"
done
[[ "$(pixel_of "$shot" 2 600)" != "000000" ]] || fail "the frame is more than two pixels thick"
expect_even_stroke "$shot" "1400x990+$((client_x + 4))+$((client_y + 4))" 2 900
expect_steps_within_pixels "$shot" "1400x120+$((client_x + 4))+$((client_y + 480))" 2 4
end_with_sigterm

echo "wayland window: 10 passed, 0 failed"
