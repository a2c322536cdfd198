#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program started with scale factors no screen can use, on a 1280 x 1024
# screen: each time the window comes up whole on the screen at the factor the
# program says it uses instead, in exactly one line on standard error, and
# its button answers where it is drawn.
set -euo pipefail
program=$1
source "$(dirname "$0")/x_session.sh"

X_SESSION_SCREEN=1280x1024x24 x_session_start
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# The largest factor at which the window, with room for its frame, fits
# this screen: its height decides, 1024 / (680 + 48), cut to hundredths.
fits=1.4

checks=0
# try VARIABLE VALUE FACTOR: the window at FACTOR, one line naming VARIABLE=VALUE.
try() {
    local variable=$1 value=$2 factor=$3
    echo "- $variable=$value: the window opens at $factor"
    start_program env "$variable=$value" "$program"
    read -r client_x client_y client_width client_height < <(client_geometry "$app_window")
    awk -v w="$client_width" -v h="$client_height" -v f="$factor" \
        'BEGIN { exit !((w - 755 * f) ^ 2 < 1 && (h - 680 * f) ^ 2 < 1) }' ||
        fail "$variable=$value: client area is $client_width x $client_height, not 755 x 680 times $factor"
    ((client_x >= 0 && client_y >= 0 && client_x + client_width <= screen_width &&
        client_y + client_height <= screen_height)) ||
        fail "$variable=$value: the window ($client_width x $client_height at $client_x,$client_y) leaves the screen"
    local about used
    about=$(grep -cF "$variable=" "$x_session_dir/program.log" || true)
    used=$(sed -n "s/^spline: $variable=.* is .*; using \([0-9.;]*\)$/\1/p" "$x_session_dir/program.log")
    # The line names the factor the window runs at.
    [[ "$about" == 1 && "$used" == "$factor" ]] ||
        fail "$variable=$value: standard error says: $(cat "$x_session_dir/program.log")"
    # The button where it is drawn: with no count, the error dialog; Esc ends with 0.
    click_at "$(awk -v f="$factor" 'BEGIN { printf "%d", 381 * f }')" "$(awk -v f="$factor" 'BEGIN { printf "%d", 632 * f }')"
    escape_from_error_dialog
    checks=$((checks + 1))
}

for value in -1 -2 -0.5 0 -0 nan inf -inf 0x2 '$2' small; do
    try QT_SCALE_FACTOR "$value" 1
done
# One factor for every screen: Qt reads a list as no number at all.
for value in '1.5;2' '9;9' 'eDP-1=2'; do
    try QT_SCALE_FACTOR "$value" 1
done
for value in 1e9 1e308 3; do
    try QT_SCALE_FACTOR "$value" "$fits"
done
try QT_SCREEN_SCALE_FACTORS 1e9 "$fits"
try QT_SCREEN_SCALE_FACTORS -2 1

echo "hostile scale factors: $checks passed, 0 failed"
