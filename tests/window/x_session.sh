# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Helpers for driving the program in a real X session: a private Xvfb with a
# light window manager, the program started and waited for, clicks and typing
# as a person would do them, and pixels read off screenshots. Source it; every
# process started here is ended by x_session_end (run on EXIT).

x_session_pids=()
x_session_dir=""
x_session_managed=0 # whether a window manager runs

# A handler of EXIT that runs other commands first passes the test's status,
# which $? then no longer holds.
x_session_end() {
    local status=${1:-$?}
    x_session_stop_servers
    if [[ -n "$x_session_dir" ]]; then
        ((status == 0)) || keep_logs "$x_session_dir"
        rm -rf "$x_session_dir"
    fi
    x_session_dir=""
}

# After a failure: the session's logs and screenshots copied where they
# outlive the test, and the logs' ends shown with its output.
keep_logs() {
    local kept log
    kept=$(mktemp -d "${TMPDIR:-/tmp}/spline-failed-test-XXXXXX") || return 0
    cp -r "$1"/. "$kept"/ 2>/dev/null || true
    echo "the session's files are kept in $kept" >&2
    for log in "$kept"/*.log; do
        [[ -s "$log" ]] || continue
        echo "--- the end of ${log##*/}:" >&2
        tail -n 40 "$log" >&2
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds or the seconds run out.
# By the clock, not by a count of tries: a slow command (a screenshot of a
# large screen) must not stretch the wait. The seconds are what an idle
# machine needs; a loaded one with two cores may need several times as
# many, and a condition that holds ends the wait at once, so they are
# stretched by X_SESSION_PATIENCE.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((${EPOCHREALTIME//[^0-9]/} + seconds * ${X_SESSION_PATIENCE:-6} * 1000000))
    until "$@" >/dev/null 2>&1; do
        ((${EPOCHREALTIME//[^0-9]/} < deadline)) || return 1
        sleep 0.05
    done
}

x_display_answers_or_ended() {
    xdpyinfo >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null
}

# Starts Xvfb on a free display, and openbox unless told "bare". The screen
# is 1280 x 1024 unless X_SESSION_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH).
x_session_start() {
    trap x_session_end EXIT
    x_session_dir=$(mktemp -d)
    # What the program keeps between runs stays in the session.
    export XDG_STATE_HOME="$x_session_dir/state"
    # A display number is not yet a display that stays ours: with many
    # servers starting and ending beside it (two busy cores), Xvfb at times
    # names one that no client can open, or one that answers a first client
    # and not the window manager after it. Such a session is ended and
    # another started.
    local attempt
    for attempt in 1 2 3; do
        x_session_try "${1:-}" && return 0
        echo "attempt $attempt failed: $x_session_failure" >>"$x_session_dir/xvfb.log"
        x_session_stop_servers
    done
    fail "$x_session_failure"
}

# Ends every process the session started: its server and window manager
# before another try, and all of them at its end.
x_session_stop_servers() {
    local pid
    for pid in "${x_session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${x_session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    x_session_pids=()
    x_session_managed=0
}

window_manager_answers_or_ended() {
    wmctrl -m >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null
}

# One try at a session; x_session_failure says why it failed.
x_session_try() {
    local xvfb wm
    : >"$x_session_dir/display"
    Xvfb -displayfd 3 -screen 0 "${X_SESSION_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$x_session_dir/display" 2>>"$x_session_dir/xvfb.log" &
    xvfb=$!
    x_session_pids+=("$xvfb")
    x_session_failure="Xvfb did not start"
    wait_until 10 test -s "$x_session_dir/display" || return 1
    export DISPLAY=":$(cat "$x_session_dir/display")"
    # Until it answers, or has ended (another server took its number).
    x_session_failure="Xvfb named $DISPLAY, which does not answer"
    wait_until 10 x_display_answers_or_ended "$xvfb"
    xdpyinfo >/dev/null 2>&1 || return 1
    [[ "$1" == "bare" ]] && return 0
    openbox --sm-disable >>"$x_session_dir/openbox.log" 2>&1 &
    wm=$!
    x_session_pids+=("$wm")
    x_session_failure="the window manager did not start on $DISPLAY"
    wait_until 10 window_manager_answers_or_ended "$wm"
    wmctrl -m >/dev/null 2>&1 && kill -0 "$wm" 2>/dev/null || return 1
    x_session_managed=1
}

# Starts a program; sets app_pid and app_window once its window is on screen,
# titled app_title (a regular expression; Form1 unless set).
start_program() {
    "$@" >"$x_session_dir/program.log" 2>&1 &
    app_pid=$!
    x_session_pids+=("$app_pid")
    local title=${app_title:-Form1}
    wait_until 20 xdotool search --onlyvisible --name "^$title\$" || fail "no window titled $title appeared"
    app_window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    if ((x_session_managed)); then
        # Mapped is not yet managed: wait until the window manager lists the
        # window and has given it the focus, or clicks and keys may go astray.
        wait_until 10 is_active_window "$app_window" || fail "the window manager did not activate Form1"
    fi
    read -r client_x client_y client_width client_height < <(client_geometry "$app_window")
}

is_active_window() {
    wmctrl -l | grep -qE " ${app_title:-Form1}\$" && [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]
}

# Absolute position and size of a window's client area.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Moves the pointer to a point of the screen and waits until it is there.
# xdotool's --sync waits for the pointer to move, and so waits out its own
# time limit (some 15 s) when the pointer already is there, as it is when a
# test clicks where the last one did.
pointer_to() {
    local X Y
    eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^[XY]=')"
    [[ "${X:-}" == "$1" && "${Y:-}" == "$2" ]] || xdotool mousemove --sync "$1" "$2"
}

# Clicks at a point of the client area.
click_at() {
    pointer_to $((client_x + $1)) $((client_y + $2))
    xdotool click 1
}

# Double-clicks at a point of the client area: the two clicks far closer
# together than the double-click time (400 ms unless set otherwise).
double_click_at() {
    pointer_to $((client_x + $1)) $((client_y + $2))
    xdotool click --repeat 2 --delay 60 1
}

# Presses the left button at a client point and moves the pointer in steps to
# another, as a hand drags.
press_and_move() {
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
    pointer_to $((client_x + from_x)) $((client_y + from_y))
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((client_x + from_x + (to_x - from_x) * step / 5)) \
            $((client_y + from_y + (to_y - from_y) * step / 5))
    done
}

# Clicks into a field, empties it and types text, key by key.
type_into() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a BackSpace
    [[ -n "$3" ]] && xdotool type --delay 15 -- "$3"
    return 0
}

# Waits for the program to end; sets app_exit_code.
wait_for_exit() {
    wait_until "$1" bash -c "! kill -0 $app_pid" || fail "the program did not end"
    app_exit_code=0
    wait "$app_pid" || app_exit_code=$?
}

# Waits for the error dialog (titled "spline"), presses Esc there and
# expects the program to end with exit code 0.
escape_from_error_dialog() {
    wait_until 10 xdotool search --onlyvisible --name '^spline$' || fail "no error dialog titled spline"
    local dialog
    dialog=$(xdotool search --onlyvisible --name '^spline$' | head -n 1)
    xdotool windowactivate --sync "$dialog" key Escape
    wait_for_exit 10
    ((app_exit_code == 0)) || fail "exit code $app_exit_code after Esc"
}

screenshot() {
    import -window root "$1"
}

# Whether the screen differs now in more than N pixels from a screenshot
# taken before: something has come up on it.
screen_differs_from() {
    local before=$1 pixels=$2 changed
    screenshot "$x_session_dir/now.png" || return 1
    changed=$(compare -metric AE "$before" "$x_session_dir/now.png" null: 2>&1) || true
    # Large counts come as 1.2e+06.
    (($(printf '%.0f' "$changed") > pixels))
}

# Right-clicks a client point and waits until the context menu is on the screen.
open_context_menu() {
    local before="$x_session_dir/before-menu.png"
    screenshot "$before"
    pointer_to $((client_x + $1)) $((client_y + $2))
    xdotool click 3
    wait_until 10 screen_differs_from "$before" 1000 || fail "no context menu came up"
}

# The colour of one client-area pixel on a screenshot, as six hex digits.
pixel_of() {
    convert "$1" -format "%[hex:p{$((client_x + $2)),$((client_y + $3))}]" info: | cut -c1-6
}

# Whether a control point's marker is, or is not, at a client point on the
# screen now.
marker_at() {
    screenshot "$x_session_dir/marker.png" && [[ "$(pixel_of "$x_session_dir/marker.png" "$1" "$2")" == 707070 ]]
}
no_marker_at() {
    screenshot "$x_session_dir/marker.png" && [[ "$(pixel_of "$x_session_dir/marker.png" "$1" "$2")" != 707070 ]]
}

# A field's text, copied through the X clipboard: a click into it, Ctrl+A,
# Ctrl+C.
field_text() {
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    xclip -selection clipboard -o
}

# The coordinates field's text, and whether it is the one given.
coordinates_text() {
    field_text 368 571
}
coordinates_are() {
    [[ "$(coordinates_text)" == "$1" ]]
}

# With the worked example's control points shown: drags the second marker
# from (200, 300) to (260, 330) and fails unless the marker and the
# coordinates field follow, each within that many seconds.
drag_second_worked_marker() {
    local seconds=$1
    press_and_move 200 300 260 330
    wait_until "$seconds" marker_at 260 330 || fail "the marker did not follow the pointer to (260, 330)"
    xdotool mouseup 1
    wait_until "$seconds" no_marker_at 200 300 || fail "a marker stayed at (200, 300)"
    wait_until "$seconds" coordinates_are "10, 10, 52, 66, 80, 60, 110, 10" || fail "the field holds: $(coordinates_text)"
}

# Fails unless the file is the worked example's picture as saved: the
# drawing area's size, with the curve at (300, 290).
expect_saved_worked_example() {
    local size
    size=$(identify -format '%wx%h' "$1")
    [[ "$size" == "770x504" ]] || fail "the saved picture is $size"
    [[ "$(convert "$1" -format '%[hex:p{300,290}]' info: | cut -c1-6)" == "000000" ]] ||
        fail "the saved picture has no curve at (300, 290)"
}

# The number of black pixels in each column of a part (WxH+X+Y) of a
# screenshot that has any, one column a line: each column's mean, times the
# height.
black_per_column() {
    local file=$1 geometry=$2
    local width=${geometry%%x*} rest=${geometry#*x}
    local height=${rest%%+*}
    convert "$file" -crop "$geometry" +repage -fill white +opaque black -colorspace gray -negate \
        -scale "${width}x1!" -depth 16 txt:- |
        awk -v h="$height" -F'[(),]' 'NR > 1 { n = int($3 / 65535 * h + 0.5); if (n > 0) print n }'
}

# Fails unless the curve's columns in that part are pen pixels thick, give
# or take one where pieces meet, and at least nine in ten exactly so.
expect_even_stroke() {
    local file=$1 geometry=$2 pen=$3 least_columns=$4
    local counts columns even uneven
    counts=$(black_per_column "$file" "$geometry")
    columns=$(wc -l <<<"$counts")
    even=$(awk -v p="$pen" '$1 == p' <<<"$counts" | wc -l)
    uneven=$(awk -v p="$pen" '$1 < p - 1 || $1 > p + 1' <<<"$counts" | sort | uniq -c | tr '\n' ' ')
    ((columns >= least_columns)) || fail "the curve crosses only $columns columns"
    [[ -z "$uneven" ]] || fail "columns of other thickness (count, pixels): $uneven"
    ((even * 10 >= columns * 9)) || fail "only $even of $columns columns are $pen pixels thick"
}

# Fails unless the curve's top edge, in a part (WxH+X+Y) of a screenshot that
# starts `offset` device pixels right of the window's origin, moves up or
# down somewhere between two device columns of the same window pixel (at
# `factor` device pixels per pixel): a picture of one pixel per pixel made
# larger moves only between window pixels.
expect_steps_within_pixels() {
    local file=$1 geometry=$2 factor=$3 offset=$4
    local steps
    steps=$(convert "$file" -crop "$geometry" +repage -fill white +opaque black txt:- |
        awk -F'[,:]' '/#000000/ { if (!($1 in top) || $2 < top[$1]) top[$1] = $2 }
            END { for (x in top) print x + 0, top[x] }' | sort -n |
        awk -v f="$factor" -v off="$offset" '
            NR > 1 && $1 == last + 1 && $2 != lastTop && int(($1 + off) / f) == int(($1 + off - 1) / f) { n++ }
            { last = $1; lastTop = $2 }
            END { print n + 0 }')
    ((steps > 10)) || fail "the curve steps only at the window's pixel edges ($steps steps within a pixel)"
}

# The small window titled Save Picture As (the question whether to replace a
# file, not the file dialog), when one is on the screen.
replace_question() {
    local window w h
    for window in $(xdotool search --onlyvisible --name '^Save Picture As$' 2>/dev/null); do
        read -r _ _ w h < <(client_geometry "$window")
        ((h < 300)) && echo "$window" && return 0
    done
    return 1
}

# The file dialog titled Save Picture As (not the question), when it is on
# the screen.
save_dialog_shown() {
    local window w h
    for window in $(xdotool search --onlyvisible --name '^Save Picture As$' 2>/dev/null); do
        read -r _ _ w h < <(client_geometry "$window")
        ((h >= 300)) && echo "$window" && return 0
    done
    return 1
}

# Whether the drawing area on the screen shows the black pixels of an
# earlier screenshot everywhere but under a window in front of it (its frame
# and a margin included): what lay under a window that has closed is shown
# again, not left blank.
picture_shown_around() {
    local before=$1 window=$2 now="$x_session_dir/around.png" wx wy ww wh
    read -r wx wy ww wh < <(client_geometry "$window")
    screenshot "$now" || return 1
    local left=$((wx - client_x - 40)) top=$((wy - client_y - 60))
    local mask="rectangle $left,$top $((left + ww + 80)),$((top + wh + 100))"
    convert "$before" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque black -draw "$mask" \
        -monochrome "$x_session_dir/around-before.png" &&
        convert "$now" -crop "755x504+$client_x+$client_y" +repage -fill white +opaque black -draw "$mask" \
            -monochrome "$x_session_dir/around-now.png" || return 1
    local differing
    differing=$(compare -metric AE "$x_session_dir/around-before.png" "$x_session_dir/around-now.png" null: 2>&1) || true
    [[ "$differing" == 0 ]]
}
