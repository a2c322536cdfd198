#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The picture from the command line, run as a user runs it: without a display
# (and with an environment that names X), every option, format and error, the
# old file kept whole whenever nothing is written, and no file left behind.
set -uo pipefail
program=$(realpath "$1")
# A library that holds back the flush to the disk (tests/app/held_flush.cpp).
held_flush=$(realpath "$2")
passed=0
failed=0
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
worked='10, 10, 40, 60, 80, 60, 110, 10'
six='10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20'
try_help="Try 'spline --help' for more information."

pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

# spline ARGS...: the program without a display, even where the environment
# asks for X; its standard error in $work/err, its exit code in $code.
spline() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$program" "$@" 2>"$work/err" || code=$?
}

# same_pixels A B: whether the two pictures show the same pixels, whatever
# else their files hold.
same_pixels() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == 0 ]]; }

# kind FILE: png, svg, pdf, old (the bytes "old"), none or other.
kind() {
    if [[ ! -e "$1" ]]; then
        echo none
    elif [[ "$(head -c 5 "$1")" == old ]]; then
        echo old
    elif [[ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" == 89504e47 ]]; then
        echo png
    elif [[ "$(head -c 5 "$1")" == %PDF- ]]; then
        echo pdf
    elif grep -q '<svg' "$1"; then
        echo svg
    else
        echo other
    fi
}

# case NAME CODE STDERR FILE_KIND OUTPUT -- ARGS...: run in a folder of its
# own where OUTPUT already holds "old"; the exit code, the whole of standard
# error and what OUTPUT holds afterwards are compared, and nothing else may
# be left in the folder.
case_() {
    local name=$1 want_code=$2 want_err=$3 want_kind=$4 output=$5
    shift 6
    local folder="$work/case"
    rm -rf "$folder" && mkdir "$folder"
    [[ -n "$output" ]] && printf old >"$folder/$output"
    (cd "$folder" && spline "$@"; echo "$code" >"$work/code")
    code=$(cat "$work/code")
    local got_kind=none
    [[ -n "$output" ]] && got_kind=$(kind "$folder/$output")
    local left
    left=$(ls -A "$folder" | grep -vxF -- "$output" | tr '\n' ' ')
    if [[ "$code" == "$want_code" && "$(cat "$work/err")" == "$want_err" && "$got_kind" == "$want_kind" && -z "$left" ]]; then
        pass
    else
        fail "$name: exit $code (want $want_code), file $got_kind (want $want_kind), left '$left', stderr: $(cat "$work/err")"
    fi
}

# Each format by the name, by --format, in any case of the suffix; the short
# and long forms of the options, with their values after a space or "=".
case_ "PNG by its name" 0 "" png out.png -- -o out.png --count 4 --points "$worked"
case_ "SVG by its name" 0 "" svg out.svg -- --output out.svg --count 4 --points "$worked"
case_ "PDF by its name" 0 "" pdf out.pdf -- --output=out.pdf --count=4 --points="$worked"
case_ "suffix in capitals" 0 "" pdf OUT.PDF -- -oOUT.PDF --count 4 --points "$worked"
case_ "--format for a name without one" 0 "" svg picture -- -o picture --format svg --count 4 --points "$worked"
case_ "--format over the suffix" 0 "" pdf out.png -- -o out.png --format PDF --count 4 --points "$worked"
case_ "every option at once" 0 "" png out.png -- -o out.png --count 6 --points "$six" --size 300x200 \
    --control-points --scale 1.5 --format png
# A value that starts with "-" is the value; "--" ends the options.
case_ "a name like an option after -o" 0 "" png -o.png -- -o -o.png --count 4 --points "$worked"
case_ "a name like an option after --output" 0 "" svg -x.svg -- --count 4 --output -x.svg --points "$worked"
case_ "-- at the end" 0 "" png out.png -- -o out.png --count 4 --points "$worked" --
case_ "a negative first x" 0 "" png out.png -- -o out.png --count 4 --points "-10, 10, 40, 60, 80, 60, 110, 10"
case_ "fewer than four points: the frame" 0 "" png out.png -- -o out.png --count 3 --points '1, 1, 2, 2, 3, 3'
case_ "the smallest area" 0 "" png out.png -- -o out.png --size 1x1 --count 4 --points "$worked"
case_ "the longest side" 0 "" svg out.svg -- -o out.svg --size 32767x1 --count 4 --points "$worked"

# Inputs that do not convert: the dialog's message on one line, nothing written.
case_ "empty count" 1 'spline: "" is an invalid integer.' old out.png -- -o out.png --points "$worked"
case_ "bad count" 1 'spline: "4x" is an invalid integer.' old out.png -- -o out.png --count 4x --points "$worked"
case_ "missing coordinates" 1 'spline: "" is an invalid float.' old out.svg -- -o out.svg --count 4
case_ "bad y" 1 'spline: "7.5" is an invalid integer.' old out.pdf -- -o out.pdf --count 1 --points '12, 7.5'
case_ "too many points" 1 'spline: 31 points are more than the 30 that can be plotted.' old out.png -- \
    -o out.png --count 31 --points "$worked"
case_ "x beyond the numbers" 1 'spline: "1e400" is too large for a floating-point number.' old out.png -- \
    -o out.png --count 1 --points '1e400, 5'
case_ "a line break in the quote" 1 'spline: "1␊2" is an invalid float.' old out.png -- \
    -o out.png --count 1 --points $'1\n2, 5'
case_ "a byte-order mark in the option" 1 'spline: "<U+FEFF>10" is an invalid float.' old out.png -- \
    -o out.png --count 1 --points $'\xef\xbb\xbf10, 10'
# The characters as UTF-8 bytes: bash writes $'\u...' in the shell's own
# locale, which without LANG cannot hold them.
case_ "a zero-width space" 1 'spline: "10<U+200B>" is an invalid float.' old out.png -- \
    -o out.png --count 1 --points $'10\xe2\x80\x8b, 10'
case_ "a no-break space" 1 'spline: "10<U+00A0>10" is an invalid float.' old out.png -- \
    -o out.png --count 1 --points $'10\xc2\xa010, 10'
case_ "a right-to-left override" 1 'spline: "<U+202E>01" is an invalid float.' old out.png -- \
    -o out.png --count 1 --points $'\xe2\x80\xae01, 10'
long=$(head -c 100000 /dev/zero | tr '\0' 7)
case_ "a long quote is shortened" 1 "spline: \"$(head -c 128 /dev/zero | tr '\0' 7)…$(head -c 127 /dev/zero | tr '\0' 7)x\" is an invalid float." \
    old out.png -- -o out.png --count 1 --points "${long}x, 5"

# A range error part way: what was drawn is written, and said.
case_ "range error mid-curve" 1 \
    "spline: The curve leaves the range of drawing coordinates. The picture shows what was drawn before it." png out.png -- \
    -o out.png --count 5 --points '10, 10, 40, 60, 80, 60, 110, 10, 5000000000, 10'

# Command lines that are not valid ones: a usage message, exit 2, nothing written.
usage() { printf 'spline: %s\n%s' "$1" "$try_help"; }
case_ "no --output" 2 "$(usage 'a picture needs --output FILE (or -o FILE)')" old out.png -- --count 4 --points "$worked"
case_ "unknown option" 2 "$(usage "unknown option '--colour'")" old out.png -- -o out.png --colour red
case_ "Qt's option with a picture" 2 "$(usage "unknown option '-platform'")" old out.png -- -platform offscreen -o out.png
case_ "stray argument" 2 "$(usage "unexpected argument 'extra'")" old out.png -- -o out.png extra
case_ "an option after --" 2 "$(usage "unexpected argument '--count'")" old out.png -- -o out.png -- --count 4
case_ "--help after --" 2 "$(usage "unexpected argument '--help'")" old out.png -- -o out.png --count 4 -- --help
case_ "a value left out before --" 2 "$(usage 'option --count needs a value')" old out.png -- -o out.png --count --
case_ "a value left out before -o" 2 "$(usage 'option --points needs a value')" old out.png -- --points -o out.png
case_ "missing value at the end" 2 "$(usage 'option --count needs a value')" old out.png -- -o out.png --count
case_ "missing value before an option" 2 "$(usage 'option --points needs a value')" old out.png -- -o out.png --points --count 4
case_ "empty file name" 2 "$(usage 'option --output needs a file name')" old out.png -- --output= --count 4
case_ "option given twice" 2 "$(usage 'option --output given twice')" old out.png -- -o out.png --output out.png
case_ "flag with a value" 2 "$(usage 'option --control-points takes no value')" old out.png -- -o out.png --control-points=yes
case_ "unknown format" 2 "$(usage "unknown format 'gif' (png, svg, pdf, svg-curve, pdf-curve or csv)")" old out.gif -- -o out.gif --format gif
case_ "no format to tell" 2 "$(usage "cannot tell the format of 'out.gif': name it .png, .svg, .pdf or .csv, or give --format")" \
    old out.gif -- -o out.gif
case_ "standard output without --format" 2 "$(usage 'standard output needs --format png, svg, pdf, svg-curve, pdf-curve or csv')" none "" -- -o -
case_ "--scale for SVG" 2 "$(usage 'option --scale is for PNG pictures only')" old out.svg -- -o out.svg --scale 2
for scale in 0.5 9 2x nan inf -1 "" 1e0; do
    case_ "scale '$scale'" 2 "$(usage "scale '$scale' is not a number from 1 to 8")" old out.png -- -o out.png --scale "$scale"
done
for size in 0x0 0x504 770x0 99999x1 32768x1 -1x5 +5x5 5x 5 x5 5x5x5 " 5x5" 5x5junk 1.5x2 ""; do
    case_ "size '$size'" 2 "$(usage "size '$size' is not WIDTHxHEIGHT, each from 1 to 32767")" old out.png -- \
        -o out.png --size "$size"
done
case_ "a PNG too large" 2 "$(usage 'a PNG of 1073676289 pixels is larger than 268435456: choose a smaller size or scale, or SVG or PDF')" \
    old out.png -- -o out.png --size 32767x32767 --count 4 --points "$worked"
case_ "the largest area as SVG" 0 "" svg out.svg -- -o out.svg --size 32767x32767 --count 4 --points "$worked"
case_ "the largest area as PDF" 0 "" pdf out.pdf -- -o out.pdf --size 32767x32767 --count 4 --points "$worked"

# A picture option after "--" is no option: the window's command line, which
# needs a display, and no picture.
case_ "the picture's options after --" 1 "spline: needs a graphical session; could not open display (DISPLAY is not set)" \
    old out.png -- -- -o out.png --count 4 --points "$worked"

# Where the picture cannot go: the system's reason, exit 1, the old file whole.
mkdir "$work/folder.png"
case_ "a folder" 1 "spline: the picture could not be saved to \"$work/folder.png\": it is a folder, not a file." none "" -- \
    -o "$work/folder.png" --count 4 --points "$worked"
mkfifo "$work/pipe.png"
case_ "a named pipe" 1 "spline: the picture could not be saved to \"$work/pipe.png\": it is a named pipe, not a file." none "" -- \
    -o "$work/pipe.png" --count 4 --points "$worked"
case_ "a device" 1 'spline: the picture could not be saved to "/dev/full": it is a device, not a file.' none "" -- \
    -o /dev/full --format png --count 4 --points "$worked"
case_ "a folder that does not exist" 1 \
    'spline: the picture could not be saved to "missing/out.png": No such file or directory.' none "" -- \
    -o missing/out.png --count 4 --points "$worked"
if [[ "$(id -u)" -ne 0 ]]; then
    mkdir "$work/locked" && printf old >"$work/locked/out.png" && chmod a-w "$work/locked"
    spline -o "$work/locked/out.png" --count 4 --points "$worked"
    if [[ "$code" == 1 && "$(kind "$work/locked/out.png")" == old && "$(cat "$work/err")" == *"Permission denied." ]]; then
        pass
    else
        fail "a folder without write permission: exit $code, $(cat "$work/err")"
    fi
    chmod u+w "$work/locked"
fi

# A file its user may not write is refused as the shell's own "> file"
# refuses it, although its folder would take a new file in its place: the
# system's reason, exit 1, the file (and a hard link to it) whole, its mode
# kept. Root, whom the shell lets write such a file, replaces it. Run as
# root, the ordinary user is nobody, with a home of its own.
if [[ "$(id -u)" -eq 0 ]]; then
    ordinary=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    users=(ordinary root)
else
    ordinary=()
    users=(ordinary)
fi
chmod a+x "$work"
for user in "${users[@]}"; do
    folder="$work/readonly-$user"
    as=()
    [[ "$user" == ordinary ]] && as=("${ordinary[@]}")
    mkdir "$folder" "$folder-home"
    [[ "$user" == ordinary && "$(id -u)" -eq 0 ]] && chown nobody:nogroup "$folder" "$folder-home"
    (cd "$folder" && "${as[@]}" sh -c 'printf old >ro.png && chmod 444 ro.png && ln ro.png link.png &&
        printf old >shell.png && chmod 444 shell.png')
    shell_refused=no
    (cd "$folder" && "${as[@]}" sh -c 'echo x >shell.png') 2>"$work/shell-err" || shell_refused=yes
    code=0
    (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$folder-home" XDG_CACHE_HOME="$folder-home" \
        XDG_RUNTIME_DIR= timeout 60 "${as[@]}" "$program" -o ro.png --count 4 --points "$worked") 2>"$work/err" || code=$?
    left=$(ls -A "$folder" | tr '\n' ' ')
    if [[ "$user" == ordinary ]]; then
        if [[ "$shell_refused" == yes && "$(cat "$work/shell-err")" == *"Permission denied"* && "$code" == 1 &&
              "$(cat "$work/err")" == 'spline: the picture could not be saved to "ro.png": Permission denied.' &&
              "$(kind "$folder/ro.png")" == old && "$(kind "$folder/link.png")" == old &&
              "$(stat -c %a "$folder/ro.png")" == 444 && "$left" == "link.png ro.png shell.png " ]]; then
            pass
        else
            fail "a read-only file of an ordinary user: shell refused $shell_refused, exit $code, file $(kind "$folder/ro.png"), left '$left', $(cat "$work/err")"
        fi
    elif [[ "$shell_refused" == no && "$code" == 0 && "$(kind "$folder/ro.png")" == png &&
            "$(kind "$folder/link.png")" == old && "$(stat -c %a "$folder/ro.png")" == 444 &&
            "$left" == "link.png ro.png shell.png " ]]; then
        pass
    else
        fail "a read-only file of root: shell refused $shell_refused, exit $code, file $(kind "$folder/ro.png"), left '$left', $(cat "$work/err")"
    fi
done

# Standard output: the same bytes as the file; a full or closed one an error.
cd "$work" || exit 1
spline -o same.png --count 4 --points "$worked"
code=0
env -u DISPLAY "$program" -o - --format png --count 4 --points "$worked" >stdout.png 2>"$work/err" || code=$?
if [[ "$code" == 0 ]] && cmp -s same.png stdout.png && [[ ! -s "$work/err" ]]; then pass; else fail "PNG to standard output"; fi
code=0
env -u DISPLAY "$program" -o - --format svg --count 4 --points "$worked" >/dev/full 2>"$work/err" || code=$?
if [[ "$code" == 1 && "$(cat "$work/err")" == "spline: write error: No space left on device" ]]; then pass; else
    fail "to a full disk: exit $code, $(cat "$work/err")"
fi
code=0
env -u DISPLAY "$program" -o - --format pdf --count 4 --points "$worked" >&- 2>"$work/err" || code=$?
if [[ "$code" == 1 && "$(cat "$work/err")" == "spline: write error: Bad file descriptor" ]]; then pass; else
    fail "to a closed output: exit $code, $(cat "$work/err")"
fi

# The coordinates from standard input: the same picture as from the option,
# the line end after them left out; NUL bytes and megabytes read as bytes.
code=0
echo "$worked" | env -u DISPLAY "$program" -o stdin.png --count 4 --points - 2>"$work/err" || code=$?
if [[ "$code" == 0 ]] && cmp -s same.png stdin.png; then pass; else fail "coordinates from standard input: exit $code"; fi
code=0
printf '10, 10, 40, 60\r\n' | env -u DISPLAY "$program" -o crlf.png --count 2 --points - 2>"$work/err" || code=$?
if [[ "$code" == 0 ]]; then pass; else fail "a CRLF line end: exit $code, $(cat "$work/err")"; fi
code=0
printf '1\0002, 5' | env -u DISPLAY "$program" -o nul.png --count 1 --points - 2>"$work/err" || code=$?
if [[ "$code" == 1 && "$(cat "$work/err")" == 'spline: "1␀2" is an invalid float.' && ! -e nul.png ]]; then pass; else
    fail "a NUL byte: exit $code, $(cat "$work/err")"
fi
# A byte-order mark before the coordinates (Notepad's UTF-8) is a marker,
# not text; anywhere else it is text, and the message names it.
code=0
printf '\xef\xbb\xbf%s\r\n' "$worked" | env -u DISPLAY "$program" -o bom.png --count 4 --points - 2>"$work/err" || code=$?
if [[ "$code" == 0 ]] && cmp -s same.png bom.png; then pass; else fail "a byte-order mark first: exit $code, $(cat "$work/err")"; fi
for input in $'\xef\xbb\xbf\xef\xbb\xbf10, 10' $'10, \xef\xbb\xbf10'; do
    code=0
    printf '%s' "$input" | env -u DISPLAY "$program" -o bom2.png --count 1 --points - 2>"$work/err" || code=$?
    if [[ "$code" == 1 && "$(cat "$work/err")" == 'spline: "<U+FEFF>10" is an'*' invalid '* && ! -e bom2.png ]]; then pass; else
        fail "a byte-order mark as text, $(printf %q "$input"): exit $code, $(cat "$work/err")"
    fi
done
code=0
{ printf '%s ' "$worked"; head -c 8000000 /dev/zero | tr '\0' 9; } |
    env -u DISPLAY "$program" -o mega.png --count 4 --points - 2>"$work/err" || code=$?
if [[ "$code" == 0 ]] && same_pixels same.png mega.png; then pass; else fail "megabytes after the points: exit $code"; fi
code=0
head -c 20000000 /dev/zero | env -u DISPLAY "$program" -o huge.png --count 4 --points - 2>"$work/err" || code=$?
if [[ "$code" == 1 && "$(cat "$work/err")" == "spline: standard input holds more than 16 MiB of coordinates" && ! -e huge.png ]]; then
    pass
else
    fail "an endless standard input: exit $code, $(cat "$work/err")"
fi

# The user's locale, read as the window reads it: a point is the decimal
# separator under C, and refused where the comma is.
code=0
env -u DISPLAY LC_ALL=C.UTF-8 "$program" -o c.png --count 1 --points '12.5, 7' 2>"$work/err" || code=$?
if [[ "$code" == 0 ]]; then pass; else fail "12.5 under C.UTF-8: exit $code, $(cat "$work/err")"; fi
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    code=0
    env -u DISPLAY LC_ALL=de_DE.UTF-8 "$program" -o de.png --count 1 --points '12.5, 7' 2>"$work/err" || code=$?
    if [[ "$code" == 1 && "$(cat "$work/err")" == 'spline: "12.5" is an invalid float.' ]]; then pass; else
        fail "12.5 under de_DE.UTF-8: exit $code, $(cat "$work/err")"
    fi
else
    echo "skipped: the German locale is not installed"
fi

# What the options change: the area's size, the scale, the control points.
size_of() { file -b "$1" | grep -o '[0-9]* x [0-9]*'; }
# Two files the same but for the PDF's creation time, which is the second
# each was written in.
same_but_the_time() {
    cmp -s <(sed -E 's|/CreationDate \(D:[0-9]+Z\)||' "$1") <(sed -E 's|/CreationDate \(D:[0-9]+Z\)||' "$2")
}
spline -o sized.png --size 300x200 --count 4 --points "$worked"
spline -o scaled.png --scale 2 --count 4 --points "$worked"
spline -o marked.png --control-points --count 4 --points "$worked"
if [[ "$(size_of same.png)" == "770 x 504" && "$(size_of sized.png)" == "300 x 200" &&
      "$(size_of scaled.png)" == "1540 x 1008" ]]; then pass; else
    fail "sizes: $(size_of same.png), $(size_of sized.png), $(size_of scaled.png)"
fi
if ! same_pixels same.png marked.png; then pass; else fail "--control-points changed nothing"; fi
spline -o sized.pdf --size 300x200 --count 4 --points "$worked"
if grep -aEq '/MediaBox \[0 0 300(\.0*)? 200(\.0*)?\]' sized.pdf; then pass; else fail "the PDF page is not 300 x 200 points"; fi

# A page of fewer than 3 or more than 14,400 points gets a unit of other
# points (/UserUnit): a sound document whose page, rendered by poppler (which
# takes the box's units as points) at 72 dots per inch times the unit, has
# the picture's pixels; its far corner shows where the page ends.
for page in 1x1:0.25 2x600:0.5 32767x32767:4 1x32767:4; do
    size=${page%%:*} unit=${page##*:}
    width=${size%%x*} height=${size##*x}
    spline -o "unit-$size.pdf" --size "$size" --count 4 --points "$worked"
    checked=0
    if command -v qpdf >/dev/null; then qpdf --check "unit-$size.pdf" >/dev/null 2>&1 || checked=$?; fi
    resolution=$(awk -v u="$unit" 'BEGIN { print 72 * u }')
    x=$((width > 5 ? width - 5 : 0)) y=$((height > 5 ? height - 5 : 0))
    pdftoppm -r "$resolution" -x "$x" -y "$y" -W 100 -H 100 -png -singlefile "unit-$size.pdf" corner 2>/dev/null
    if [[ "$code" == 0 && "$checked" == 0 ]] && grep -aq "^/UserUnit $unit\$" "unit-$size.pdf" &&
        [[ "$(size_of corner.png)" == "$((width - x)) x $((height - y))" ]]; then pass; else
        fail "a $size PDF: exit $code, qpdf $checked, corner $(size_of corner.png), $(grep -a 'UserUnit\|MediaBox' "unit-$size.pdf")"
    fi
done
command -v qpdf >/dev/null || echo "skipped: qpdf is not installed, the PDFs' structure is not checked"

# A hundred runs in a row replace the file each time and leave nothing else.
mkdir "$work/hundred"
for run in $(seq 100); do
    env -u DISPLAY "$program" -o "$work/hundred/out.svg" --count 4 --points "$worked" 2>/dev/null || fail "run $run"
done
if [[ "$(ls -A "$work/hundred")" == out.svg ]]; then pass; else fail "left after 100 runs: $(ls -A "$work/hundred")"; fi

# Reading coordinates that never come, the command stops at Ctrl+C or a
# polite end as any command does, and leaves no file.
for signal in INT TERM; do
    mkfifo "$work/never-$signal"
    exec {held}<>"$work/never-$signal"
    # A script's background command starts with SIGINT ignored, which the
    # program keeps; Ctrl+C comes to one started with it at its default.
    env -u DISPLAY --default-signal=INT "$program" -o "$work/never-$signal.png" --count 4 --points - <"$work/never-$signal" 2>/dev/null &
    command_pid=$!
    # Polled until it waits on the pipe (half a minute at most), then the signal.
    for _ in $(seq 600); do
        [[ "$(cat /proc/$command_pid/wchan 2>/dev/null)" == pipe_read* ]] && break
        [[ -r /proc/$command_pid/stat ]] || break
        sleep 0.05
    done
    kill -"$signal" "$command_pid"
    # One that takes no notice within half a minute is ended for good, and fails below.
    timeout 30 tail --pid="$command_pid" -f /dev/null || kill -KILL "$command_pid" 2>/dev/null || true
    code=0
    wait "$command_pid" || code=$?
    exec {held}>&-
    expected=$((128 + $(kill -l "$signal")))
    if [[ "$code" == "$expected" && ! -e "$work/never-$signal.png" ]]; then pass; else
        fail "SIG$signal while reading standard input: exit $code, not $expected"
    fi
done

# A signal while a large picture is being written ends the command with the
# signal's own status, and leaves neither the unfinished file nor a changed
# old one. The flush to the disk is held back (as a slow disk holds it) until
# the signal has come: on a fast disk the new file is there for a millisecond.
thirty=$(for i in $(seq 0 29); do printf '%d, %d, ' $((10 + i * 30)) $((10 + i % 3 * 40)); done)
thirty=${thirty%, }
for signal in TERM INT HUP; do
    folder="$work/signal-$signal"
    mkdir "$folder"
    printf old >"$folder/out.png"
    touch "$work/hold"
    env -u DISPLAY --default-signal=INT,HUP SPLINE_TEST_HOLD_FLUSH="$work/hold" LD_PRELOAD="$held_flush" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$program" -o "$folder/out.png" --size 16384x16384 --count 30 --points "$thirty" 2>"$work/err" &
    command_pid=$!
    # Polled until the new file is there (a minute at most), then the signal.
    for _ in $(seq 6000); do
        compgen -G "$folder/.spline-*.tmp" >/dev/null && break
        [[ -r /proc/$command_pid/stat ]] || break
        sleep 0.01
    done
    appeared=no
    compgen -G "$folder/.spline-*.tmp" >/dev/null && appeared=yes
    kill -"$signal" "$command_pid" 2>/dev/null
    timeout 30 tail --pid="$command_pid" -f /dev/null || kill -KILL "$command_pid" 2>/dev/null || true
    code=0
    wait "$command_pid" || code=$?
    rm -f "$work/hold"
    expected=$((128 + $(kill -l "$signal")))
    left=$(ls -A "$folder" | tr '\n' ' ')
    if [[ "$appeared" == yes && "$code" == "$expected" && "$left" == "out.png " && "$(kind "$folder/out.png")" == old ]]; then
        pass
    else
        fail "SIG$signal while the picture is written: new file seen $appeared, exit $code (want $expected), left '$left', file $(kind "$folder/out.png"), $(cat "$work/err")"
    fi
done

# A kept curve drawn again: --input of each picture the command makes, and of
# a text file of points, gives the very bytes --count and --points give.
mkdir "$work/input" && cd "$work/input" || exit 1
fractional='10, 10, 40.5, 60, 80, 60, 110, 10'
printf '4\n%s\n' "$fractional" >points.txt
for from in png svg pdf txt; do
    [[ "$from" == txt ]] || env -u DISPLAY LC_ALL=C.UTF-8 "$program" -o "kept.$from" --count 4 --points "$fractional" --control-points 2>/dev/null
    for to in png svg pdf; do
        env -u DISPLAY LC_ALL=C.UTF-8 "$program" -o "direct.$to" --count 4 --points "$fractional" --control-points 2>/dev/null
        source_file="kept.$from"
        [[ "$from" == txt ]] && source_file=points.txt
        extra=()
        [[ "$from" == txt ]] && extra=(--control-points)
        code=0
        env -u DISPLAY LC_ALL=C.UTF-8 "$program" -o "again.$to" --input "$source_file" "${extra[@]}" 2>"$work/err" || code=$?
        if [[ "$code" == 0 ]] && same_but_the_time "direct.$to" "again.$to"; then pass; else
            fail "--input $from to $to: exit $code, $(cat "$work/err")"
        fi
    done
done
# Larger, at a scale: the same curve at another size.
spline -o big.png --size 3000x2000 --scale 2 --input kept.svg
if [[ "$code" == 0 && "$(size_of big.png)" == "6000 x 4000" ]]; then pass; else fail "--input at another size: exit $code"; fi
# Each picture is still an ordinary one for the format's own checker.
for checker in "pngcheck -q kept.png" "xmllint --noout --nonet kept.svg" "qpdf --check kept.pdf"; do
    if ! command -v "${checker%% *}" >/dev/null; then
        echo "skipped: ${checker%% *} is not installed"
    elif $checker >/dev/null 2>&1; then pass; else fail "$checker"; fi
done
# Saved where the point is the decimal separator, drawn where the comma is:
# the fraction is written anew so that it reads the same, the rest as typed.
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    for from in png svg pdf; do
        code=0
        env -u DISPLAY LC_ALL=de_DE.UTF-8 "$program" -o "de-again.png" --input "kept.$from" 2>"$work/err" || code=$?
        env -u DISPLAY LC_ALL=de_DE.UTF-8 "$program" -o "de-direct.png" --count 4 \
            --points '10, 10, 405e-1, 60, 80, 60, 110, 10' --control-points 2>/dev/null
        if [[ "$code" == 0 ]] && cmp -s de-direct.png de-again.png; then pass; else
            fail "--input $from under de_DE.UTF-8: exit $code, $(cat "$work/err")"
        fi
    done
fi
# Files that hold no curve: a message naming the file and why, exit 1, and
# nothing written; a named pipe is refused at once, never waited on.
convert -size 4x4 xc:red plain.png 2>/dev/null || printf '\x89PNG\r\n\x1a\n' >plain.png
head -c 300 kept.png >short.png
mkfifo pipe.png
printf '<?xml version="1.0"?>\n<!DOCTYPE svg [<!ENTITY a "ha"><!ENTITY b "&a;&a;&a;&a;">]>\n<svg xmlns="http://www.w3.org/2000/svg">&b;</svg>\n' >entities.svg
input_case() {
    local name=$1 file=$2 reason=$3
    case_ "--input $name" 1 "spline: The curve could not be read from \"$work/input/$file\": $reason." old out.png -- \
        -o out.png --input "$work/input/$file"
}
if [[ "$(head -c 4 plain.png | od -An -tx1 | tr -d ' ')" == 89504e47 ]] && command -v convert >/dev/null; then
    input_case "of a picture made elsewhere" plain.png "it holds no curve made by this program"
fi
input_case "of a picture cut short" short.png "it is cut short"
input_case "of a named pipe" pipe.png "it is not a regular file"
input_case "of an SVG with entities" entities.svg \
    "it declares a document type (entities or external references), which this program does not read"
input_case "of a missing file" missing.png "No such file or directory"
# A kept point whose y no coordinates text reads to (y is a whole number).
sed 's/^point 40.5 60$/point 40.5 60.5/' kept.svg >fractional-y.svg
input_case "of a curve with a fractional y" fractional-y.svg \
    "its curve is damaged at line 7 (a point)"
# A text file of points from Notepad: its byte-order mark is a marker, not the count.
printf '\xef\xbb\xbf4\r\n%s\r\n' "$worked" >notepad.txt
case_ "--input of a text file with a byte-order mark" 0 "" png out.png -- -o out.png --input "$work/input/notepad.txt"
# Texts that do not read, as a picture saved after a failed plot keeps them
# (no points) and as a text file of points with a typo: the picture the file
# shows, the frame alone, with the texts kept; exit 1 with the reason.
sed -e 's/^coordinates .*/coordinates 10, 10, 40.5, 60, 80, 60, 110, x/' -e 's/^points 4$/points 0/' -e '/^point /d' \
    kept.svg >failed-plot.svg
printf '4\n10, 10, 40, x\n' >typo.txt
env -u DISPLAY "$program" -o frame.png --count 3 --points '1, 1, 2, 2, 3, 3' 2>/dev/null
for unread in "failed-plot.svg 110, x" "typo.txt 10, 10, 40, x"; do
    file=${unread%% *} kept_text=${unread#* }
    case_ "--input of $file, whose texts do not read" 1 \
        'spline: "x" is an invalid integer. The picture shows the frame only.' png out.png -- \
        -o out.png --input "$work/input/$file"
    if [[ "$(compare -metric AE "$work/case/out.png" frame.png null: 2>&1)" == 0 ]] &&
        grep -aq "coordinates .*$kept_text" "$work/case/out.png" && grep -aq '^points 0$' "$work/case/out.png"; then
        pass
    else
        fail "--input of $file: not the frame alone with its texts"
    fi
done
# A name's control characters as their pictures: the message stays one line,
# and no escape reaches the terminal.
case_ "--input of a name with control characters" 1 \
    "spline: The curve could not be read from \"bad␛[31m␊name.png\": No such file or directory." old out.png -- \
    -o out.png --input $'bad\e[31m\nname.png'
case_ "-o of a name with control characters" 1 \
    "spline: the picture could not be saved to \"no-folder/␛]0;title␇.png\": No such file or directory." none "" -- \
    -o $'no-folder/\e]0;title\a.png' --count 4 --points "$worked"
case_ "--input beside --points" 2 "$(usage 'option --input takes the place of --count and --points')" old out.png -- \
    -o out.png --input kept.png --points "$worked"
case_ "--input without a name" 2 "$(usage 'option --input needs a file name')" old out.png -- -o out.png --input=
cd "$work" || exit 1

# --help shows the picture's options and an example of each format.
help=$("$program" --help)
# The count is shown as needed: without it the count is empty, which does not convert.
for wanted in "spline --output FILE --count N [--points" "--points TEXT" "--size WxH" "--control-points" "--scale R" "--format FORMAT" \
    "-o curve.png" "-o curve.svg" "-o curve.pdf" "--input FILE" "-o big.pdf --size 3000x2000 --input curve.png"; do
    if [[ "$help" == *"$wanted"* ]]; then pass; else fail "--help does not show '$wanted'"; fi
done

echo "picture command: $passed passed, $failed failed"
((failed == 0))
