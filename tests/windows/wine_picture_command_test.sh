#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The picture command of the Windows build, typed into cmd (as a batch file)
# under Wine with no display at all: each format written, the worked example
# drawn as the Linux build draws it, standard output redirected in binary,
# a kept curve and another kind of curve drawn again with --input,
# a non-ASCII quote read from the wide command line, and the exit codes and
# messages of the errors. (Wine's powershell is a stub that runs nothing.)
#   wine_picture_command_test.sh SPLINE.EXE
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
wine=$here/run_under_wine.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=${WINEPREFIX:-$work/wine} WINEDEBUG=-all
passed=0
failed=0
exe="Z:${program//\//\\}"
worked='10, 10, 40, 60, 80, 60, 110, 10'

pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

# in_cmd NAME LINE: LINE run by cmd from a batch file in $work, in UTF-8,
# without a display; its exit code in $code, its standard error in $err.
# Each run writes its standard error to a file of its own: a service that
# Wine starts on the program's behalf (when the prefix's server is new, as
# when other tests share it) inherits the handle and keeps the file open.
runs=0
in_cmd() {
    runs=$((runs + 1))
    local errors="err-$runs.txt"
    printf '@echo off\r\nchcp 65001 >nul\r\n%s 2>%s\r\nexit /b %%errorlevel%%\r\n' "$2" "$errors" >"$work/$1.bat"
    code=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$wine" cmd /c "$1.bat") || code=$?
    err=$(tr -d '\r' <"$work/$errors" 2>/dev/null)
}

in_cmd png "\"$exe\" -o worked.png --count 4 --points \"$worked\""
# The frame and the curve in black, the first 755 columns as the window shows them.
if ((code == 0)) && [[ -z "$err" ]] &&
    convert "$work/worked.png" -crop 755x504+0+0 +repage -fill white +opaque black -monochrome "$work/black.png" &&
    [[ "$(compare -metric AE "$here/worked_click_black.png" "$work/black.png" null: 2>&1)" == 0 ]]; then
    pass
else
    fail "PNG: exit $code, $err"
fi
for format in svg pdf; do
    in_cmd "$format" "\"$exe\" -o worked.$format --count 4 --points \"$worked\" --control-points"
    magic=$(head -c 5 "$work/worked.$format" 2>/dev/null | tr -d '\0')
    if ((code == 0)) && [[ "$magic" == "<?xml" || "$magic" == "%PDF-" ]]; then pass; else fail "$format: exit $code, $err"; fi
done
in_cmd stdout "\"$exe\" -o - --format png --count 4 --points \"$worked\" >stdout.png"
if ((code == 0)) && cmp -s "$work/worked.png" "$work/stdout.png"; then pass; else fail "standard output: exit $code, $err"; fi

# Errors: the same words as on Linux, the exit codes through cmd, the old
# file kept whole unless a range error wrote what was drawn.
while IFS='|' read -r name want_code want_kind want_err line; do
    printf old >"$work/kept.png"
    in_cmd case "\"$exe\" -o kept.png $line"
    kind=png
    cmp -s <(printf old) "$work/kept.png" && kind=old
    if [[ "$code" == "$want_code" && "${err%%$'\n'*}" == "$want_err" && "$kind" == "$want_kind" ]]; then pass; else
        fail "$name: exit $code (want $want_code), file $kind (want $want_kind), $err"
    fi
done <<'CASES'
bad count|1|old|spline: "4x" is an invalid integer.|--count 4x
range error|1|png|spline: The curve leaves the range of drawing coordinates. The picture shows what was drawn before it.|--count 5 --points "10, 10, 40, 60, 80, 60, 110, 10, 5000000000, 10"
bad size|2|old|spline: size '0x0' is not WIDTHxHEIGHT, each from 1 to 32767|--size 0x0
unknown option|2|old|spline: unknown option '--colour'|--colour red
CASES

# A name that ends in a dot or a space, which Windows would write under
# another name (over keep.png, or as c.png), is refused as the Save dialog
# refuses it, and nothing is written.
for name in keep.png. 'keep.png ' 'c.png ' 'folder.\c.png'; do
    printf old >"$work/keep.png"
    rm -f "$work/c.png"
    mkdir -p "$work/folder"
    in_cmd dot "\"$exe\" -o \"$name\" --format png --count 4 --points \"$worked\""
    want="spline: the picture could not be saved to \"$name\": Windows does not allow a name that ends in a dot or a space."
    if [[ "$code" == 1 && "$err" == "$want" ]] && cmp -s <(printf old) "$work/keep.png" && [[ ! -e "$work/c.png" ]] &&
        [[ -z "$(ls -A "$work/folder")" ]]; then
        pass
    else
        fail "the name '$name': exit $code, keep.png $(head -c 8 "$work/keep.png"), c.png $([[ -e "$work/c.png" ]] && echo written || echo none), $err"
    fi
done

# A kept curve drawn again: --input of each picture made here, by a name
# relative to cmd's folder and by its full Windows name, and of a text file
# of points from Notepad, gives the bytes --count and --points give.
fractional='10, 10, 40.5, 60, 80, 60, 110, 10'
in_cmd direct "\"$exe\" -o direct.png --count 4 --points \"$fractional\" --control-points"
for from in png svg pdf; do
    in_cmd keep "\"$exe\" -o kept.$from --count 4 --points \"$fractional\" --control-points"
    for name in "kept.$from" "%CD%\\kept.$from"; do
        rm -f "$work/again.png"
        in_cmd input "\"$exe\" -o again.png --input \"$name\""
        if ((code == 0)) && [[ -z "$err" ]] && cmp -s "$work/direct.png" "$work/again.png"; then pass; else
            fail "--input $name: exit $code, $err"
        fi
    done
done
printf '\xef\xbb\xbf4\r\n%s\r\n' "$fractional" >"$work/notepad.txt"
in_cmd notepad "\"$exe\" -o again.png --input notepad.txt --control-points"
if ((code == 0)) && cmp -s "$work/direct.png" "$work/again.png"; then pass; else fail "--input of a Notepad file: exit $code, $err"; fi
# Windows' reasons end in a full stop of their own: the message adds none.
while IFS='|' read -r name line want; do
    in_cmd reason "\"$exe\" $line"
    if [[ "$code" == 1 && "$err" == "$want" ]]; then pass; else fail "$name: exit $code, $err"; fi
done <<CASES
--input of a missing file|-o again.png --input missing.svg|spline: The curve could not be read from "missing.svg": File not found.
--input CON|-o again.png --input CON|spline: The curve could not be read from "CON": Invalid name.
--input NUL|-o again.png --input NUL|spline: The curve could not be read from "NUL": Invalid name.
--input a?b.png|-o again.png --input a?b.png|spline: The curve could not be read from "a?b.png": Invalid name.
-o a?b.png|-o a?b.png --count 4 --points "$worked"|spline: the picture could not be saved to "a?b.png": Invalid name.
-o in a missing folder|-o no-folder\x.png --count 4 --points "$worked"|spline: the picture could not be saved to "no-folder\x.png": Path not found.
CASES

# Another kind of curve: drawn, unlike the cubic, and kept in the SVG of the
# curve itself so that --input draws it again; --degree there takes the
# kept one's place. Wrong kinds refused with Linux's words.
seven='10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20, 170, 60'
in_cmd cubic "\"$exe\" -o cubic.png --count 7 --points \"$seven\""
in_cmd kind "\"$exe\" -o kind.png --count 7 --points \"$seven\" --degree 2 --ends closed --segment-joins"
in_cmd kept_kind "\"$exe\" -o kind.svg --format svg-curve --count 7 --points \"$seven\" --degree 2 --ends closed --segment-joins"
in_cmd kind_again "\"$exe\" -o kind-again.png --input kind.svg"
if ((code == 0)) && [[ -s "$work/kind.png" ]] && ! cmp -s "$work/kind.png" "$work/cubic.png" &&
    cmp -s "$work/kind.png" "$work/kind-again.png"; then
    pass
else
    fail "--degree 2 --ends closed kept and drawn again: exit $code, $err"
fi
in_cmd kind4 "\"$exe\" -o kind4.png --count 7 --points \"$seven\" --degree 4 --ends closed --segment-joins"
in_cmd kind4_again "\"$exe\" -o kind4-again.png --input kind.svg --degree 4"
if ((code == 0)) && cmp -s "$work/kind4.png" "$work/kind4-again.png" && ! cmp -s "$work/kind4.png" "$work/kind.png"; then
    pass
else
    fail "--degree 4 beside --input: exit $code, $err"
fi
while IFS='|' read -r option want; do
    in_cmd wrong_kind "\"$exe\" -o kept.png --count 7 --points \"$seven\" $option"
    if [[ "$code" == 2 && "${err%%$'\n'*}" == "spline: $want" ]]; then pass; else fail "$option: exit $code, $err"; fi
done <<'CASES'
--degree 6|degree '6' is not one of 1, 2, 3, 4 and 5
--ends round|ends 'round' are not open, clamped or closed
CASES

# A quote beyond ASCII reaches the message whole: the arguments are read as
# the system holds them, not through the ANSI code page. (Wine's cmd reads a
# batch file in the OEM code page, so this one is started directly.)
code=0
(cd "$work" && env -u DISPLAY "$wine" "$program" -o kept.png --count 1 --points 'жук, 5' 2>"$work/err.txt") || code=$?
err=$(tr -d '\r' <"$work/err.txt")
if [[ "$code" == 1 && "$err" == 'spline: "жук" is an invalid float.' ]]; then pass; else fail "a quote beyond ASCII: exit $code, $err"; fi

echo "picture command under Wine: $passed passed, $failed failed"
((failed == 0))
