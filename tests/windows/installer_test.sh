#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine: installed silently; the Start-menu entry
# starts the installed program, which draws the worked example, and the
# installed program writes a picture from the command line; while it
# runs, neither a silent uninstall nor a silent or an interactive install
# changes anything; once it is closed, installing over it works, an
# uninstaller run in place for a folder without the program removes
# nothing, and uninstalling leaves nothing of it, in the files or in the
# registry.
#   installer_test.sh INSTALLER.EXE
set -euo pipefail
installer=$1
here=$(dirname "$0")
source "$here/wine_session.sh"

wine_session_start
passed=0
folder="$WINEPREFIX/drive_c/Program Files/Spline"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Spline"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Spline'
vendor_key='HKLM\Software\The Spline developers'
output="$x_session_dir/installer-output.txt"

# Everything an install consists of: each file with its time and size, the
# Start-menu entries, the uninstall entry and the program's own key.
install_state() {
    find "$folder" "$menu" -printf '%P %T@ %s\n' 2>&1 | sort
    "$wine" reg query "$key" /s 2>&1 | tr -d '\r'
    "$wine" reg query "$vendor_key" /s 2>&1 | tr -d '\r'
}

# Runs a Windows program, expecting it to refuse: an exit code other than 0
# that the caller names, and the install exactly as it was.
expect_refused() {
    local what=$1 expected_code=$2 code=0
    shift 2
    "$@" >"$output" 2>&1 || code=$?
    ((code == expected_code)) || fail "$what: exit code $code, not $expected_code ($(cat "$output"))"
    [[ "$(install_state)" == "$before" ]] ||
        fail "$what changed the install: $(diff <(echo "$before") <(install_state) | head -n 10)"
}

echo "- the installer installs silently: the program, its DLLs, a Start-menu entry and an uninstall entry"
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
"$wineserver" -w
for file in spline.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll platforms/qoffscreen.dll \
    libstdc++-6.dll Uninstall.exe; do
    [[ -f "$folder/$file" ]] || fail "$file was not installed"
done
[[ -f "$menu/Spline.lnk" ]] || fail "no Start-menu entry: $(ls "$menu" 2>&1)"
"$wine" reg query "$key" >/dev/null 2>&1 || fail "no uninstall entry"
passed=$((passed + 1))

echo "- the Start-menu entry starts the installed program, which draws the worked example"
start_program "$wine" start /wait /unix "$menu/Spline.lnk"
draw_the_worked_example "$x_session_dir/shot.png"
passed=$((passed + 1))

# Every file dated long ago: a file the installer replaced would take its
# own time again.
find "$folder" -exec touch -h -d '2001-02-03 04:05:06' {} +
before=$(install_state)

echo "- while the program runs, a silent uninstall refuses, says why, and removes nothing"
# _?= runs the uninstaller in place, so that its exit code is its own; it
# must come last and unquoted, so the folder goes by its short name.
expect_refused "the uninstaller" 2 "$wine" "$folder/Uninstall.exe" /S '_?=C:\PROGRA~1\Spline'
grep -q "Spline is running: close it, then uninstall again" "$output" || fail "the uninstaller said: $(cat "$output")"
passed=$((passed + 1))

echo "- while the program runs, a silent install refuses, says why, and replaces nothing"
expect_refused "the installer" 2 "$wine" "$installer" /S
grep -q "Spline is running: close it, then install again" "$output" || fail "the installer said: $(cat "$output")"
passed=$((passed + 1))

# The id of a visible window whose title matches, other than the one given,
# once there is one. (The installer's and the uninstaller's own windows end
# their titles in a space, their questions do not.)
window_other_than() {
    local title=$1 other=${2:-none}
    one_up() { xdotool search --onlyvisible --name "$title" | grep -vqx "$other"; }
    wait_until 30 one_up || fail "no window titled $title came up"
    xdotool search --onlyvisible --name "$title" | grep -vx "$other" | head -n 1
}

echo "- while the program runs, an interactive install asks for it to be closed; Cancel changes nothing"
expect_refused "the interactive installer" 1 "$wine" "$installer" &
refusal=$!
x_session_pids+=("$refusal")
question=$(window_other_than '^Spline Setup ?$')
xdotool windowactivate --sync "$question" key Escape
wait "$refusal" || fail "the interactive installer did not end as cancelled"
passed=$((passed + 1))

echo "- an interactive uninstall asks again on Retry while the program runs, and goes on once it is closed"
expect_refused "the interactive uninstaller" 1 "$wine" "$folder/Uninstall.exe" '_?=C:\PROGRA~1\Spline' &
refusal=$!
x_session_pids+=("$refusal")
question=$(window_other_than '^Spline Uninstall ?$')
# Retry is the question's default button.
xdotool windowactivate --sync "$question" key Return
question=$(window_other_than '^Spline Uninstall ?$' "$question")
wmctrl -c Form1
wait_for_exit 20
((app_exit_code == 0)) || fail "exit code $app_exit_code"
xdotool windowactivate --sync "$question" key Return
# The uninstaller's own first page; leaving it there changes nothing.
page=$(window_other_than '^Spline Uninstall ?$' "$question")
xdotool windowactivate --sync "$page" key Escape
wait "$refusal" || fail "the interactive uninstaller did not end as cancelled"
passed=$((passed + 1))

echo "- once the program is closed, installing over it replaces every file"
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the installer failed"
"$wineserver" -w
old=$(find "$folder" -type f ! -newermt '2001-02-04' -printf '%P\n')
[[ -z "$old" ]] || fail "not replaced: $old"
[[ -f "$menu/Spline.lnk" ]] || fail "no Start-menu entry after installing again"
"$wine" reg query "$key" >/dev/null 2>&1 || fail "no uninstall entry after installing again"
passed=$((passed + 1))

echo "- the installed program writes a picture from the command line, without a display"
env -u DISPLAY "$wine" "$folder/spline.exe" -o "Z:${x_session_dir//\//\\}\\installed.png" --count 4 \
    --points '10, 10, 40, 60, 80, 60, 110, 10' || fail "the picture command failed"
[[ "$(head -c 4 "$x_session_dir/installed.png" | od -An -tx1 | tr -d ' ')" == 89504e47 ]] || fail "no PNG written"
passed=$((passed + 1))

echo "- run in place for a folder that does not hold the program, the uninstaller removes nothing and says so"
# Wine has no short names, so the folder above does not exist here; an
# existing folder without the program is refused just the same.
mkdir -p "$WINEPREFIX/drive_c/Empty"
before=$(install_state)
for place in 'C:\PROGRA~1\Spline' 'C:\Empty'; do
    expect_refused "the uninstaller in place in $place" 2 "$wine" "$folder/Uninstall.exe" /S "_?=$place"
    grep -qF "Spline is not installed in $place. Nothing was removed." "$output" ||
        fail "the uninstaller in place in $place said: $(cat "$output")"
done
passed=$((passed + 1))

echo "- the uninstaller removes everything it installed, in the files and in the registry"
"$wine" "$folder/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
"$wineserver" -w
# The uninstaller runs a copy of itself and returns at once: wait for it.
wait_until 20 test ! -e "$folder" || fail "left behind: $(find "$folder" 2>&1 | head -n 5)"
[[ ! -e "$menu" ]] || fail "the Start-menu entry is left"
! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is left"
! "$wine" reg query "$vendor_key" >/dev/null 2>&1 || fail "left in the registry: $vendor_key"
"$wineserver" -w
left=$(grep -il 'spline' "$WINEPREFIX"/*.reg || true)
[[ -z "$left" ]] || fail "left in the registry: $(grep -i -B 3 'spline' "$WINEPREFIX"/*.reg | head -n 20)"
passed=$((passed + 1))

echo "installer under Wine: $passed passed, 0 failed"
