#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program in a real window scaled by QT_SCALE_FACTOR (the first argument
# after the program): the layout holds at that size, the fields and the
# button answer where they are drawn, and the curve on the screen is as thick
# as one pixel of the window in every column it crosses, not a small picture
# made larger.
set -euo pipefail
program=$1
factor=$2
source "$(dirname "$0")/x_session.sh"

asked=$factor
# Below 1 the program keeps the factor at 1: Qt's widgets cannot draw smaller.
factor=$(awk -v f="$asked" 'BEGIN { print (f < 1 ? 1 : f) }')
# Device pixels for a length or place in the window's own pixels.
scaled() {
    awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f }'
}
pen=$(awk -v f="$factor" 'BEGIN { printf "%d", f + 0.5 }')

X_SESSION_SCREEN=2600x2000x24 x_session_start
shot="$x_session_dir/shot.png"

echo "- asked for $asked device pixels per pixel, the window opens at $factor"
QT_SCALE_FACTOR=$asked start_program "$program"
# 755 x 680 times the factor, rounded either way.
awk -v w="$client_width" -v h="$client_height" -v f="$factor" \
    'BEGIN { exit !((w - 755 * f) ^ 2 < 1 && (h - 680 * f) ^ 2 < 1) }' ||
    fail "client area is $client_width x $client_height, not 755 x 680 times $factor"

echo "- the fields and the button answer where they are drawn: a gentle wave is plotted"
type_into "$(scaled 56)" "$(scaled 528)" "7"
type_into "$(scaled 368)" "$(scaled 571)" "5, 50, 30, 58, 55, 50, 80, 58, 105, 50, 130, 58, 150, 50"
click_at "$(scaled 381)" "$(scaled 632)"
# The wave lies between rows 250 and 290, five pixels a unit.
wave_shown() {
    screenshot "$shot" &&
        [[ "$(convert "$shot" -crop "$(scaled 600)x$(scaled 60)+$((client_x + $(scaled 100)))+$((client_y + $(scaled 240)))" \
            +repage -fill white +opaque black -format '%[fx:minima.r]' info:)" == "0" ]]
}
wait_until 10 wave_shown || fail "no curve on the screen"

echo "- the frame is $pen device pixels thick, and so is the curve in every column"
for point in "0 $(scaled 300)" "$((pen - 1)) $(scaled 300)" "$(scaled 300) 0" "$(scaled 300) $((pen - 1))"; do
    # shellcheck disable=SC2086
    [[ "$(pixel_of "$shot" $point)" == "000000" ]] || fail "frame pixel $point is not black"
done
for point in "$pen $(scaled 300)" "$(scaled 300) $pen"; do
    # shellcheck disable=SC2086
    [[ "$(pixel_of "$shot" $point)" != "000000" ]] || fail "pixel $point inside the frame is black"
done
# Inside the frame, above the captions.
inside_x=$((client_x + 2 * pen))
inside_y=$((client_y + 2 * pen))
inside_width=$(($(scaled 755) - 4 * pen))
inside_height=$(($(scaled 500) - 2 * pen))
expect_even_stroke "$shot" "${inside_width}x${inside_height}+${inside_x}+${inside_y}" "$pen" "$(scaled 450)"

checks=4
# At one device pixel per pixel every step is at a pixel's edge.
if [[ "$factor" != 1 ]]; then
    echo "- its edge steps inside pixels of the window too, unlike a small picture made larger"
    # In the wave's band.
    expect_steps_within_pixels "$shot" "${inside_width}x$(scaled 60)+${inside_x}+$((client_y + $(scaled 240)))" \
        "$factor" "$((2 * pen))"
    checks=5
fi

echo "- Enter in a field plots too, and the program ends with code 0"
type_into "$(scaled 56)" "$(scaled 528)" ""
xdotool key Return
escape_from_error_dialog

echo "high dpi window at $asked: $checks passed, 0 failed"
