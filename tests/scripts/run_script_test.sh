#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# scripts/run.sh as a newcomer meets it, in a copy of the tree whose
# dependency installer and cmake only note that they ran (the "build" puts
# a program in place): without a display it says so at once and builds
# nothing; the window's run gets its arguments, in the folder it was started
# from; with the built program, the picture command makes the very picture
# the program makes, with no display, and standard output holds only it.
#   tests/scripts/run_script_test.sh RUN_SH PROGRAM
set -uo pipefail
run_sh=$1
real_program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}

tree=$work/tree
mkdir -p "$tree/scripts" "$work/bin" "$work/here" "$work/state"
cp "$run_sh" "$tree/scripts/run.sh"
cat >"$tree/scripts/install-deps.sh" <<'STUB'
#!/usr/bin/env bash
echo "install-deps $*" >>"$CALLS"
echo "Installing 0 packages from Debian"
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "cmake $* in $PWD" >>"$CALLS"
echo "-- cmake talking"
if [[ "$1" == --build ]]; then
    [[ -z "${STUB_BUILD_FAILS:-}" ]] || exit 1
    mkdir -p build/release/app && ln -sf "$STUB_PROGRAM" build/release/app/spline
fi
STUB
# The window's stand-in: where it was started and with what.
cat >"$work/bin/show-arguments" <<'STUB'
#!/usr/bin/env bash
echo "in $PWD"
for argument in "$@"; do echo "[$argument]"; done
STUB
chmod +x "$tree/scripts/"*.sh "$work/bin/"*

export CALLS=$work/calls XDG_STATE_HOME=$work/state
# Runs the copy of run.sh from $work/here with the environment given before
# "--" and the arguments after it; sets status, out, err and calls.
run() {
    local environment=()
    while [[ "$1" != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    : >"$CALLS"
    (cd "$work/here" &&
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
            STUB_PROGRAM="$work/bin/show-arguments" "${environment[@]}" \
            "$tree/scripts/run.sh" "$@" >"$work/out" 2>"$work/err")
    status=$?
    out=$(tr -d '\0' <"$work/out")
    err=$(cat "$work/err")
    calls=$(cat "$CALLS")
}

built_in_the_tree="install-deps 
cmake --preset release in $tree
cmake --build --preset release -j $(nproc) in $tree"

# Refused before anything is installed or built.
refused() {
    local what=$1
    shift
    run "$@"
    if ((status != 0)) && [[ -z "$calls" && -z "$out" ]] && grep -q "needs a graphical session" <<<"$err" &&
        grep -q -- "-o curve.png --count 4" <<<"$err"; then
        pass
    else
        fail "$what: exit $status, ran '$calls', printed '$out', said '$err'"
    fi
}
refused "no arguments, no display" --
refused "a file to open, no display" -- curve.png
refused "a file named like an option after --" -- -- -o.png
refused "X11 asked for, no DISPLAY" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-9 --
refused "Wayland asked for, no WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland DISPLAY=:7 --
refused "-platform xcb, no DISPLAY" WAYLAND_DISPLAY=wayland-9 -- -platform xcb
refused "a list of platforms, none with its display" "QT_QPA_PLATFORM=wayland;xcb" --

# Built, then started with every argument as given, where run.sh was started.
started() {
    local what=$1 expected=$2
    shift 2
    run "$@"
    if ((status == 0)) && [[ "$calls" == "$built_in_the_tree" && "$out" == "$expected" ]] &&
        grep -qF "the program is $tree/build/release/app/spline" <<<"$err"; then
        pass
    else
        fail "$what: exit $status, ran '$calls', printed '$out', said '$err'"
    fi
}
started "a file to open, with DISPLAY" "in $work/here
[curve.png]
[two words]
[]" DISPLAY=:7 -- curve.png "two words" ""
started "with WAYLAND_DISPLAY alone" "in $work/here" WAYLAND_DISPLAY=wayland-9 --
started "the offscreen platform, no display" "in $work/here" QT_QPA_PLATFORM=offscreen:size=800x600 --
started "-platform offscreen, no display" "in $work/here
[-platform]
[offscreen]" QT_QPA_PLATFORM=xcb -- -platform offscreen
started "a list of platforms, one with its display" "in $work/here" "QT_QPA_PLATFORM=wayland;xcb" DISPLAY=:7 --
started "--count=4, no display" "in $work/here
[--count=4]" -- --count=4
# Every option the program's --help names makes it answer without a window.
options=$("$real_program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[[ $(wc -l <<<"$options") -ge 10 ]] || fail "--help names only these options: $options"
for option in $options; do
    started "$option, no display" "in $work/here
[$option]" -- "$option"
done

run STUB_BUILD_FAILS=1 DISPLAY=:7 -- curve.png
if ((status != 0)) && [[ -z "$out" ]] && ! grep -q "the program is" <<<"$err"; then
    pass
else
    fail "a failed build: exit $status, printed '$out', said '$err'"
fi

# The built program through run.sh, with no display: the picture command
# writes where run.sh was started, the same file as the program itself.
points='10, 10, 40, 60, 80, 60, 110, 10'
(cd "$work" && "$real_program" -o direct.png --count 4 --points "$points") || fail "the program made no picture"
run STUB_PROGRAM="$real_program" -- -o curve.png --count 4 --points "$points"
if ((status == 0)) && cmp -s "$work/here/curve.png" "$work/direct.png"; then
    pass
else
    fail "the picture command: exit $status, said '$err'; $(ls -l "$work/here")"
fi
run STUB_PROGRAM="$real_program" -- -o - --format png --count 4 --points "$points"
if ((status == 0)) && cmp -s "$work/out" "$work/direct.png"; then
    pass
else
    fail "the picture to standard output: exit $status, $(wc -c <"$work/out") bytes, said '$err'"
fi
run STUB_PROGRAM="$real_program" -- --version
if ((status == 0)) && [[ "$out" == "$("$real_program" --version)" ]]; then
    pass
else
    fail "--version: exit $status, printed '$out', said '$err'"
fi

echo "run script: $passed passed, $failed failed"
((failed == 0))
