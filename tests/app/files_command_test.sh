#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The files the command line reads and writes, as a careless or hostile
# session gives them: signals in the middle of a write, a file-size limit,
# names that are not UTF-8 or hold characters that show nothing, and
# pictures rewritten by other programs. Each case checks the exit status,
# standard error and the files left.
set -uo pipefail
program=$(realpath "$1")
# A library that holds back the flush to the disk (tests/app/held_flush.cpp).
held_flush=$(realpath "$2")
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C.UTF-8
worked='10, 10, 40, 60, 80, 60, 110, 10'
thirty=$(for i in $(seq 0 29); do printf '%d, %d, ' $((10 + i * 30)) $((10 + i % 3 * 40)); done)
thirty=${thirty%, }

check() {
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

# spline ARGS...: without a display; standard error in $work/err, the exit
# status in $code.
spline() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$@" 2>"$work/err" || code=$?
}
error_is() { [[ "$(cat "$work/err")" == "$1" ]] || { echo "  standard error: $(cat "$work/err")"; false; }; }
only_in() {
    local folder=$1 want=$2 left
    left=$(ls -A "$folder" | tr '\n' ' ')
    [[ "$left" == "$want" ]] || { echo "  $folder holds: $left"; false; }
}

# A closed pipe and a timer end a command as the polite signals do: with
# their own status, and without the unfinished file.
for signal in PIPE ALRM; do
    folder="$work/signal-$signal"
    mkdir "$folder"
    printf old >"$folder/out.png"
    touch "$work/hold"
    env -u DISPLAY SPLINE_TEST_HOLD_FLUSH="$work/hold" LD_PRELOAD="$held_flush" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$program" -o "$folder/out.png" --size 16384x16384 --count 30 --points "$thirty" 2>"$work/err" &
    command_pid=$!
    for _ in $(seq 6000); do
        compgen -G "$folder/.spline-*.tmp" >/dev/null && break
        [[ -r /proc/$command_pid/stat ]] || break
        sleep 0.01
    done
    kill -"$signal" "$command_pid" 2>/dev/null
    timeout 30 tail --pid="$command_pid" -f /dev/null || kill -KILL "$command_pid" 2>/dev/null || true
    code=0
    wait "$command_pid" || code=$?
    rm -f "$work/hold"
    check "SIG$signal while the picture is written: exit $code" test "$code" == $((128 + $(kill -l "$signal")))
    check "SIG$signal while the picture is written: the old file alone stays" only_in "$folder" "out.png "
    check "SIG$signal while the picture is written: the old file whole" test "$(cat "$folder/out.png")" == old
done

# A hangup its starter ignores (nohup) does not end a command: the picture
# under way is finished.
folder="$work/nohup"
mkdir "$folder"
touch "$work/hold"
env -u DISPLAY SPLINE_TEST_HOLD_FLUSH="$work/hold" LD_PRELOAD="$held_flush" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    bash -c 'trap "" HUP; exec "$0" "$@"' "$program" -o "$folder/out.png" --count 30 --points "$thirty" 2>"$work/err" &
command_pid=$!
for _ in $(seq 6000); do
    compgen -G "$folder/.spline-*.tmp" >/dev/null && break
    [[ -r /proc/$command_pid/stat ]] || break
    sleep 0.01
done
kill -HUP "$command_pid" 2>/dev/null
rm -f "$work/hold"
timeout 60 tail --pid="$command_pid" -f /dev/null || kill -KILL "$command_pid" 2>/dev/null || true
code=0
wait "$command_pid" || code=$?
check "SIGHUP ignored by its starter: exit $code" test "$code" == 0
check "SIGHUP ignored by its starter: the picture written" only_in "$folder" "out.png "
check "SIGHUP ignored by its starter: the picture whole" test "$(head -c 8 "$folder/out.png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a

# A file-size limit: the write fails with the system's reason, exit 1, and
# neither the unfinished file nor a picture cut short is left; the old file
# stays whole.
mkdir "$work/limit" && cd "$work/limit" || exit 1
printf old >old.svg
for name in new.svg old.svg; do
    code=0
    env -u DISPLAY bash -c 'ulimit -f 4; exec "$0" "$@"' "$program" -o "$name" --count 30 --points "$thirty" \
        2>"$work/err" || code=$?
    check "past the size limit to $name: exit $code" test "$code" == 1
    check "past the size limit to $name: the message" \
        error_is "spline: the picture could not be saved to \"$name\": File too large."
    check "past the size limit to $name: nothing left" only_in . "old.svg "
done
check "past the size limit: the old file whole" test "$(cat old.svg)" == old
cd "$work" || exit 1

# Names that are not UTF-8 (a Latin-1 system's): written and read under
# their very bytes, never under another name.
mkdir "$work/latin1" && cd "$work/latin1" || exit 1
printf '4\n%s\n' "$worked" >$'old\xe9.txt'
spline -o $'caf\xe9.png' --count 4 --points "$worked"
check "-o caf\\xe9.png: exit $code" test "$code" == 0
check "-o caf\\xe9.png: that name and no other" only_in . $'caf\xe9.png old\xe9.txt '
spline -o out.png --input $'old\xe9.txt'
check "--input old\\xe9.txt: exit $code" test "$code" == 0
check "--input old\\xe9.txt: the same picture" cmp -s out.png $'caf\xe9.png'
spline -o out.png --input $'gone\xe9.png'
check "--input of a missing gone\\xe9.png: the byte named" \
    error_is "spline: The curve could not be read from \"gone<0xE9>.png\": No such file or directory."
cd "$work" || exit 1

# Characters that show nothing in a name are named in every message, as
# they are in a quoted input.
spline -o out.png --input $'/tmp/a\u200bb\u202e.png'
check "--input of a name with a zero-width space and an override: exit $code" test "$code" == 1
check "--input of a name with a zero-width space and an override: the message" \
    error_is "spline: The curve could not be read from \"/tmp/a<U+200B>b<U+202E>.png\": No such file or directory."
spline -o $'no-folder/\u2067a\ufeff.png' --count 4 --points "$worked"
check "-o of a name with an isolate and a byte-order mark: the message" \
    error_is "spline: the picture could not be saved to \"no-folder/<U+2067>a<U+FEFF>.png\": No such file or directory."

# Pictures whose title another program set: exiftool rewrites a PNG's
# metadata in place, and appends to a PDF an incremental update that repeats
# it; each opens as the curve it shows.
if command -v exiftool >/dev/null; then
    mkdir "$work/titled" && cd "$work/titled" || exit 1
    for type in png pdf; do
        spline -o "direct.$type" --count 4 --points "$worked"
        cp "direct.$type" "titled.$type"
        exiftool -q -overwrite_original -Title='My curve' "titled.$type" >/dev/null 2>&1
        check "exiftool changed titled.$type" bash -c '! cmp -s "$0" "$1"' "direct.$type" "titled.$type"
        spline -o "again-$type.png" --input "titled.$type"
        check "--input of a $type whose title exiftool set: exit $code, $(cat "$work/err")" test "$code" == 0
        spline -o "direct-$type.png" --input "direct.$type"
        check "--input of a $type whose title exiftool set: the same picture" cmp -s "direct-$type.png" "again-$type.png"
    done
    check "the titled PDF is sound for qpdf" bash -c 'qpdf --check "$0" >/dev/null' titled.pdf
    cd "$work" || exit 1
else
    echo "skipped: exiftool is not installed"
fi

# An SVG that xmllint rewrote in UTF-16 opens as the curve it keeps.
spline -o base.svg --count 4 --points "$worked"
xmllint --encode UTF-16 base.svg >utf16.svg
spline -o utf16.png --input utf16.svg
check "--input of a UTF-16 SVG: exit $code, $(cat "$work/err")" test "$code" == 0
spline -o base.png --input base.svg
check "--input of a UTF-16 SVG: the same picture" cmp -s base.png utf16.png

echo "files command: $passed passed, $failed failed"
((failed == 0))
