#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Many pictures in one run, as a user runs them: a list with bad lines among
# good ones, several --input files into a folder, every file the very bytes
# of its own run, the progress bar on a terminal (under script's pty) and
# only there, usage errors, and a signal mid-run that leaves no file half
# written.
set -uo pipefail
program=$(realpath "$1")
held_flush=$(realpath "$2")
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
worked='10, 10, 40, 60, 80, 60, 110, 10'
six='10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20'
try_help="Try 'spline --help' for more information."

pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
check() { if eval "$2"; then pass; else fail "$1"; fi; }

# spline ARGS...: without a display; standard error in $work/err, the exit
# code in $code.
spline() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$program" "$@" 2>"$work/err" || code=$?
}

# same_file A B: the same bytes, a PDF's creation time apart.
same_file() {
    if [[ "$1" == *.pdf ]]; then
        cmp -s <(LC_ALL=C sed -E 's|/CreationDate \(D:[^)]*\)||' "$1") <(LC_ALL=C sed -E 's|/CreationDate \(D:[^)]*\)||' "$2")
    else
        cmp -s "$1" "$2"
    fi
}

cd "$work" || exit 1

# A list with good lines, bad lines, comments and blank lines: each bad one
# named by its line with the reason, the others written as their own runs
# write them, and the exit status 1.
cat >jobs.txt <<EOF
# name             count  coordinates            options
worked.png         4      '$worked'
six.svg            6      "$six"  --degree 2 --ends closed

curve.svg          6      '$six'  --format svg-curve --control-points
not-a-number.png   4      '10, 10, junk'
page.pdf           4      '$worked' --segment-joins
no-degree.png      4      '$worked' --degree 7
samples.csv        5      '0, 0, 10, 0, 20, 0, 30, 0, 3000000000, 0'
open-quote.png     4      '10, 10
big.png            4      '$worked' --size 1540x1008 --scale 2
its-own.png        4      '$worked' --count 3
EOF
spline -o out --batch jobs.txt --jobs 3
want_err="spline: jobs.txt:6: \"junk\" is an invalid float.
spline: jobs.txt:8: degree '7' is not one of 1, 2, 3, 4 and 5
spline: jobs.txt:9: The curve leaves the range of drawing coordinates. The picture shows what was drawn before it.
spline: jobs.txt:10: the quote ' is not closed
spline: jobs.txt:12: option --count is not for a line: the name, count and coordinates come first"
check "a list with bad lines: exit $code, standard error '$(cat "$work/err")'" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "$want_err" ]]'
check "a list with bad lines writes the good ones and no bad one: $(ls out | tr '\n' ' ')" \
    '[[ "$(ls out | tr "\n" " ")" == "big.png curve.svg page.pdf samples.csv six.svg worked.png " ]]'

# Each the same bytes as its own run.
single() {
    local name=$1
    shift
    env -u DISPLAY "$program" -o "single/$name" "$@" 2>/dev/null
}
mkdir single
single worked.png --count 4 --points "$worked"
single six.svg --count 6 --points "$six" --degree 2 --ends closed
single curve.svg --count 6 --points "$six" --format svg-curve --control-points
single page.pdf --count 4 --points "$worked" --segment-joins
single samples.csv --count 5 --points '0, 0, 10, 0, 20, 0, 30, 0, 3000000000, 0'
single big.png --count 4 --points "$worked" --size 1540x1008 --scale 2
for name in worked.png six.svg curve.svg page.pdf samples.csv big.png; do
    check "$name of the list is not the bytes of its own run" 'same_file "out/$name" "single/$name"'
done

# The run's options apply to every line; a line's own come first.
printf 'a.png 4 %q\nb.png 4 %q --degree 3\n' "$worked" "$worked" >shared.txt
spline -o shared --batch shared.txt --degree 2 --control-points
single a.png --count 4 --points "$worked" --degree 2 --control-points
single b.png --count 4 --points "$worked" --degree 3 --control-points
check "the run's options for every line: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 0 ]] && same_file shared/a.png single/a.png && same_file shared/b.png single/b.png'

# The list from standard input; one thread or many, the same bytes.
for jobs in 1 4; do
    code=0
    env -u DISPLAY "$program" -o "stdin-$jobs" --batch - --jobs "$jobs" <jobs.txt 2>"$work/err" || code=$?
    check "--batch - with --jobs $jobs: exit $code" \
        '[[ "$code" == 1 && "$(cat "$work/err")" == "${want_err//jobs.txt/standard input}" ]]'
    for name in worked.png six.svg curve.svg page.pdf samples.csv big.png; do
        check "$name from standard input with --jobs $jobs" 'same_file "stdin-$jobs/$name" "single/$name"'
    done
done

# Several --input files into a folder, each named after its file; one whose
# texts do not read is drawn as the window opens it, the frame alone, and
# named with the reason; the others go on.
printf '4\n%s\n' "$worked" >points.txt
printf 'nothing\n' >broken.txt
spline -o inputs --input out/six.svg --input points.txt --input broken.txt --input out/page.pdf --format svg-curve
check "several --input files: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(ls inputs | tr "\n" " ")" == "broken.svg page.svg points.svg six.svg " ]] &&
     [[ "$(cat "$work/err")" == "spline: broken.txt: \"nothing\" is an invalid integer. The picture shows the frame only." ]]'
single six-curve.svg --input out/six.svg --format svg-curve
check "an --input picture of the run is its own run's bytes" 'same_file inputs/six.svg single/six-curve.svg'

# Two pictures of one name: the second is refused. A picture in the place
# of a file the run reads is refused too, and the file stays as it was.
mkdir one two same
cp out/worked.png one/x.png && cp out/six.svg two/x.svg
spline -o both --input one/x.png --input two/x.svg
check "a picture named twice: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "spline: two/x.svg: one/x.png writes \"$work/both/x.png\" too" ]] &&
     same_file both/x.png single/worked.png'
cp out/worked.png same/worked.png && cp out/six.svg same/worked.svg
spline -o same --input same/worked.png --input same/worked.svg --degree 2
check "a picture in the place of an input: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "spline: same/worked.png: its picture would replace \"same/worked.png\", which this run reads
spline: same/worked.svg: its picture would replace \"same/worked.png\", which this run reads" ]]'
check "a refused picture leaves the input alone" 'cmp -s same/worked.png out/worked.png'

# Usage errors: status 2 and the pointer to --help, nothing written.
usage_case() {
    local name=$1 want=$2
    shift 2
    spline "$@"
    check "$name: exit $code, $(cat "$work/err")" \
        '[[ "$code" == 2 && "$(cat "$work/err")" == "spline: $want
$try_help" ]]'
}
usage_case "no folder" "many pictures need --output FOLDER (or -o FOLDER)" --batch jobs.txt
usage_case "standard output" "many pictures cannot go to standard output: name a folder with -o" -o - --batch jobs.txt
usage_case "no pictures" "many pictures need --batch FILE (- for standard input) or --input FILE for each" -o x --jobs 2
usage_case "no threads" "jobs '0' is not a number from 1 to 1024" -o x --batch jobs.txt --jobs 0
usage_case "too many threads" "jobs '1025' is not a number from 1 to 1024" -o x --batch jobs.txt --jobs 1025
usage_case "a count for all" "option --count is for one picture: many take theirs from their --input files or their lines of --batch" \
    -o x --batch jobs.txt --count 4
usage_case "a wrong shared option" "degree '9' is not one of 1, 2, 3, 4 and 5" -o x --batch jobs.txt --degree 9
usage_case "two lists" "option --batch given twice" -o x --batch jobs.txt --batch jobs.txt
check "a usage error makes no folder" '[[ ! -e x ]]'
spline -o out/worked.png --batch jobs.txt
check "a folder that is a file: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "spline: \"out/worked.png\" is not a folder." ]]'
spline -o procsub --batch <(cat shared.txt)
check "a list from a pipe, as <(...) gives one: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 0 && "$(ls procsub | tr "\n" " ")" == "a.png b.png " ]]'
spline -o y --batch .
check "a list that is a folder: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "spline: the list \".\" could not be read: "* ]]'
spline -o y --batch missing.txt
check "a list that is not there: exit $code, $(cat "$work/err")" \
    '[[ "$code" == 1 && "$(cat "$work/err")" == "spline: the list \"missing.txt\" could not be read: "* ]]'

# On a terminal, the progress on standard error, ending at the whole count;
# not where standard error is a file.
for i in $(seq 1 40); do printf 'p%02d.png 4 %q\n' "$i" "$worked"; done >forty.txt
script -qec "env -u DISPLAY '$program' -o bar --batch forty.txt --jobs 2" /dev/null >terminal.txt 2>&1
check "the progress bar on a terminal: $(tr '\r' '|' <terminal.txt | head -c 300)" \
    'grep -q "\[##############################\] 40/40" terminal.txt && [[ "$(tr "\r" "\n" <terminal.txt | grep -c "/40")" -ge 2 ]]'
spline -o nobar --batch forty.txt --jobs 2
check "no progress bar into a file: exit $code, '$(cat "$work/err")'" '[[ "$code" == 0 && ! -s "$work/err" ]]'
check "forty pictures written" '[[ "$(ls bar | wc -l)" == 40 && "$(ls nobar | wc -l)" == 40 ]]'

# A signal while the pictures are written ends the run with the signal's own
# status once the files under way are whole: each one there is its own run's
# bytes, and no unfinished file is left, none begun after it. The flush to
# the disk is held back once a few are written, so that the signal comes
# while files are under way, and let go once it has come.
single p.png --count 4 --points "$worked"
for signal in TERM INT; do
    folder="$work/signal-$signal"
    rm -f "$work/hold"
    # SIGINT at its default, as Ctrl+C finds it (a script's background
    # command starts with it ignored, which the program keeps).
    env -u DISPLAY --default-signal=INT SPLINE_TEST_HOLD_FLUSH="$work/hold" LD_PRELOAD="$held_flush" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$program" -o "$folder" --batch forty.txt --jobs 4 2>"$work/err" &
    command_pid=$!
    for _ in $(seq 6000); do
        [[ "$(ls "$folder" 2>/dev/null | wc -l)" -ge 3 ]] && break
        [[ -r /proc/$command_pid/stat ]] || break
        sleep 0.01
    done
    touch "$work/hold"
    for _ in $(seq 6000); do
        compgen -G "$folder/.spline-*.tmp" >/dev/null && break
        [[ -r /proc/$command_pid/stat ]] || break
        sleep 0.01
    done
    appeared=no
    compgen -G "$folder/.spline-*.tmp" >/dev/null && appeared=yes
    kill -"$signal" "$command_pid" 2>/dev/null
    # Held back from every thread, the signal waits for the run to take it
    # between pictures: once it is no longer pending, the disk goes on.
    for _ in $(seq 3000); do
        pending=$(awk '/^ShdPnd:/ { print $2 }' "/proc/$command_pid/status" 2>/dev/null)
        [[ -z "$pending" || "$pending" =~ ^0+$ ]] && break
        sleep 0.01
    done
    rm -f "$work/hold"
    timeout 30 tail --pid="$command_pid" -f /dev/null || kill -KILL "$command_pid" 2>/dev/null || true
    code=0
    wait "$command_pid" || code=$?
    expected=$((128 + $(kill -l "$signal")))
    whole=yes
    for file in "$folder"/*; do
        same_file "$file" single/p.png || whole=no
    done
    left=$(ls -A "$folder" | grep -vc '^p[0-9][0-9]\.png$')
    written=$(ls "$folder" | wc -l)
    check "SIG$signal mid-run: unfinished file seen $appeared, exit $code (want $expected), $written written, $left others, whole $whole" \
        '[[ "$appeared" == yes && "$code" == "$expected" && "$left" == 0 && "$whole" == yes && "$written" -ge 3 && "$written" -lt 40 ]]'
done

# --help and the man page's source show the form.
help=$("$program" --help)
for wanted in "--batch FILE" "--jobs N" "-o FOLDER"; do
    check "--help does not show '$wanted'" '[[ "$help" == *"$wanted"* ]]'
done

echo "picture batch: $passed passed, $failed failed"
((failed == 0))
