# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Sourced by the tests under Wine: a display of its own (x_session.sh) with a
# Wine prefix of its own, since a prefix's clipboard belongs to one display;
# and the worked example drawn in the program's window.
source "$(dirname "${BASH_SOURCE[0]}")/../window/x_session.sh"

wine=$(dirname "${BASH_SOURCE[0]}")/run_under_wine.sh
wine_loader=${SPLINE_WINE:-/usr/lib/wine/wine64}
wineserver=${wine_loader%/*}/wineserver64
[[ -x "$wineserver" ]] || wineserver=wineserver

wine_session_end() {
    local status=$?
    "$wineserver" -k 2>/dev/null || true
    # The session's end keeps its logs when the test failed.
    x_session_end "$status"
}

# A prefix of the session's own: a copy of SPLINE_WINE_TEMPLATE when that
# names a prefix already made (the test command makes one per run), which
# takes a fraction of the time of making one. A new prefix draws dialogs'
# captions in a serif font; a replacement for "MS Shell Dlg" gives them the
# sans-serif face Windows has.
wine_session_start() {
    x_session_start
    trap wine_session_end EXIT
    export WINEPREFIX="$x_session_dir/wine" WINEDEBUG=-all
    if [[ -f "${SPLINE_WINE_TEMPLATE:-}/system.reg" ]]; then
        cp -a "$SPLINE_WINE_TEMPLATE" "$WINEPREFIX" || fail "could not copy the Wine prefix $SPLINE_WINE_TEMPLATE"
    fi
    "$wine" wineboot --init >/dev/null 2>&1 || fail "Wine could not make its prefix"
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Shell Dlg' /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1 ||
        fail "could not set the dialog font"
}

# Types the worked example into the window and waits for its curve; the
# screenshot is left in the file given.
draw_the_worked_example() {
    local shot=$1
    type_into 56 528 "4"
    type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10"
    click_at 381 632
    curve_shown() {
        screenshot "$shot" && [[ "$(pixel_of "$shot" 300 290)" == "000000" ]]
    }
    wait_until 20 curve_shown || fail "no curve at (300, 290)"
}
