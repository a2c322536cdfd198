#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Curves of every kind from the command line, as a user runs it: each kind's
# true-curve SVG and PDF opened by librsvg and poppler and found where the
# PNG's pixels are, every sample of the CSV within 0.01 pixel of the PDF's
# path (its content read through qpdf), the CSV read by Python's csv module, too few points for a
# kind, the kind kept in a picture and drawn again from it, and the options'
# errors.
set -uo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seven='10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20, 60, 90'

pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
spline() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$@" 2>"$work/err" || code=$?
}

# The black pixels of a picture, white elsewhere, and how many.
black_mask() { convert "$1" -fill white +opaque "#000000" "$2"; }
black_count() { convert "$1" -format '%[fx:int(w*h*(1-mean)+0.5)]' info:; }
# How many black pixels of mask A lie more than a pixel from every black
# pixel of mask B.
strays() {
    convert "$2" -negate -morphology Dilate Square:1 -negate "$work/near.png"
    convert "$1" "$work/near.png" -compose Lighten -composite "$work/both.png"
    echo $(($(black_count "$1") - $(black_count "$work/both.png")))
}
# Whether a rendering shows the PNG's black pixels, each within a pixel.
drawn_as() {
    black_mask "$1" "$work/a.png"
    black_mask "$2" "$work/b.png"
    (($(black_count "$work/a.png") > 1000)) && [[ "$(strays "$work/a.png" "$work/b.png")" == 0 &&
        "$(strays "$work/b.png" "$work/a.png")" == 0 ]]
}
# The commands of the SVG's black path: which Bézier degrees it uses.
curve_commands() { grep -o 'stroke="#000000"[^>]*' "$1" | sed 's/.* d="//' | tr -cd 'MLQC' | fold -w1 | sort -u | tr -d '\n'; }

echo "- each kind: the curve itself as SVG and PDF, rendered, lies where the PNG's pixels are"
for kind in "1 clamped L" "2 closed Q" "3 open C" "4 closed C" "5 clamped C"; do
    read -r degree ends command <<<"$kind"
    options=(--count 7 --points "$seven" --degree "$degree" --ends "$ends")
    spline -o "$work/k.png" "${options[@]}" &&
        spline -o "$work/k.svg" --format svg-curve "${options[@]}" &&
        spline -o "$work/k.pdf" --format pdf-curve "${options[@]}"
    if ((code != 0)); then
        fail "degree $degree $ends: exit code $code: $(cat "$work/err")"
        continue
    fi
    [[ "$(curve_commands "$work/k.svg")" == "$command"M || "$(curve_commands "$work/k.svg")" == M"$command" ]] ||
        fail "degree $degree $ends: the SVG's curve uses $(curve_commands "$work/k.svg")"
    rsvg-convert "$work/k.svg" -o "$work/svg.png" || fail "degree $degree $ends: librsvg cannot render the SVG"
    drawn_as "$work/svg.png" "$work/k.png" || fail "degree $degree $ends: the rendered SVG is not the PNG's curve"
    pdftoppm -r 72 -aa no -aaVector no -png -singlefile "$work/k.pdf" "$work/pdf" ||
        fail "degree $degree $ends: poppler cannot render the PDF"
    drawn_as "$work/pdf.png" "$work/k.png" || fail "degree $degree $ends: the rendered PDF is not the PNG's curve"
    # Every sample drawn within 0.01 pixel of the PDF's path.
    spline -o "$work/k.csv" "${options[@]}"
    qpdf --qdf --object-streams=disable "$work/k.pdf" "$work/plain.pdf" &&
        python3 "$here/pdf_curve_check.py" "$work/plain.pdf" "$work/k.csv" 770 504 ||
        fail "degree $degree $ends: the PDF's path strays from the samples"
    pass
done

echo "- a name ending in .svg or .pdf still gives the pixels' lines"
spline -o "$work/pixels.svg" --count 7 --points "$seven" --degree 4
[[ $code == 0 && "$(curve_commands "$work/pixels.svg")" == LM ]] || fail "the .svg holds $(curve_commands "$work/pixels.svg")"
pass

echo "- the CSV: every piece's samples from t = 0 to 1, then the points, read by Python's csv"
spline -o "$work/curve.csv" --count 7 --points "$seven" --degree 5 --ends clamped
((code == 0)) || fail "CSV: exit code $code: $(cat "$work/err")"
python3 - "$work/curve.csv" <<'PYTHON' && pass || fail "the CSV does not read as the clamped quintic's"
import csv, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))
gap = rows.index([])
samples, points = rows[:gap], rows[gap + 1:]
assert samples[0] == ["piece", "t", "x", "y"]
assert len(samples) == 1 + 2 * 101, len(samples)
t = 0.0
for row in samples[1:101]:
    assert float(row[1]) == t, (row, t)
    t += 0.01
# Clamped: from the first point to the last.
assert abs(float(samples[1][2]) - 10) < 1e-12 and abs(float(samples[1][3]) - 10) < 1e-12, samples[1]
assert samples[-1][:2] == ["2", "1"], samples[-1]
assert abs(float(samples[-1][2]) - 60) < 1e-12 and abs(float(samples[-1][3]) - 90) < 1e-12, samples[-1]
assert points[0] == ["point", "x", "y"] and len(points) == 8, points
PYTHON

echo "- too few points for the kind: only the frame"
spline -o "$work/few.png" --count 5 --points '10, 10, 40, 60, 80, 60, 110, 10, 130, 50' --degree 5
spline -o "$work/none.png" --count 0 --points ''
[[ "$(compare -metric AE "$work/few.png" "$work/none.png" null: 2>&1)" == 0 ]] && pass ||
    fail "five points of degree 5 drew more than the frame"

echo "- the kind is kept in the picture and drawn again from it"
spline -o "$work/kept.svg" --format svg-curve --count 7 --points "$seven" --degree 2 --ends closed --segment-joins
spline -o "$work/direct.png" --count 7 --points "$seven" --degree 2 --ends closed --segment-joins
spline -o "$work/again.png" --input "$work/kept.svg"
[[ $code == 0 && "$(compare -metric AE "$work/again.png" "$work/direct.png" null: 2>&1)" == 0 ]] && pass ||
    fail "the kept curve draws another picture: $(cat "$work/err")"
spline -o "$work/other.png" --input "$work/kept.svg" --degree 4
spline -o "$work/direct4.png" --count 7 --points "$seven" --degree 4 --ends closed --segment-joins
[[ $code == 0 && "$(compare -metric AE "$work/other.png" "$work/direct4.png" null: 2>&1)" == 0 ]] && pass ||
    fail "--degree did not take the place of the kept degree"

echo "- to standard output"
spline -o - --format svg-curve --count 7 --points "$seven" --degree 3 >"$work/out.svg"
[[ $code == 0 && "$(curve_commands "$work/out.svg")" == CM ]] && pass || fail "standard output holds $(head -c 80 "$work/out.svg")"

echo "- the options' errors"
usage() { printf 'spline: %s\nTry '\''spline --help'\'' for more information.\n' "$1"; }
for wrong in "--degree 0|degree '0' is not one of 1, 2, 3, 4 and 5" "--degree 6|degree '6' is not one of 1, 2, 3, 4 and 5" \
    "--degree 33|degree '33' is not one of 1, 2, 3, 4 and 5" "--ends round|ends 'round' are not open, clamped or closed" \
    "--ends Open|ends 'Open' are not open, clamped or closed" "--segment-joins=yes|option --segment-joins takes no value"; do
    IFS='|' read -r option message <<<"$wrong"
    # shellcheck disable=SC2086
    spline -o "$work/never.png" --count 4 --points '1 1 2 2 3 3 4 4' $option
    [[ $code == 2 && "$(cat "$work/err")" == "$(usage "$message")" && ! -e "$work/never.png" ]] && pass ||
        fail "$option: exit code $code, said: $(cat "$work/err")"
done

echo "curve kinds command: $passed passed, $failed failed"
((failed == 0))
