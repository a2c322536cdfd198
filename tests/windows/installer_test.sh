#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine: installed silently, the installed program
# opens its window and draws the worked example and writes a picture from the
# command line, the Start-menu entry and the uninstall entry are there; uninstalled silently, nothing of it is left.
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

echo "- the installed program opens its window and draws the worked example"
start_program "$wine" "$folder/spline.exe"
draw_the_worked_example "$x_session_dir/shot.png"
wmctrl -c Form1
wait_for_exit 20
((app_exit_code == 0)) || fail "exit code $app_exit_code"
passed=$((passed + 1))

echo "- the installed program writes a picture from the command line, without a display"
env -u DISPLAY "$wine" "$folder/spline.exe" -o "Z:${x_session_dir//\//\\}\\installed.png" --count 4 \
    --points '10, 10, 40, 60, 80, 60, 110, 10' || fail "the picture command failed"
[[ "$(head -c 4 "$x_session_dir/installed.png" | od -An -tx1 | tr -d ' ')" == 89504e47 ]] || fail "no PNG written"
passed=$((passed + 1))

echo "- the uninstaller removes everything it installed"
"$wine" "$folder/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
"$wineserver" -w
# The uninstaller runs a copy of itself and returns at once: wait for it.
wait_until 20 test ! -e "$folder" || fail "left behind: $(find "$folder" 2>&1 | head -n 5)"
[[ ! -e "$menu" ]] || fail "the Start-menu entry is left"
! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is left"
passed=$((passed + 1))

echo "installer under Wine: $passed passed, 0 failed"
