#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program as a distribution ships it: the licence metadata, the desktop
# entry, the AppStream metainfo and the man page pass their validators; the
# Debian package made by CPack from the release build holds what it must,
# passes lintian without errors, and its unpacked binary runs in a real
# window.
#   package_test.sh RELEASE_BUILD_DIR
set -uo pipefail
build=$1
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
passed=0
failed=0

check() {
    local name=$1
    shift
    if "$@" >"$work/check.log" 2>&1; then
        echo "- $name"
        passed=$((passed + 1))
    else
        echo "- $name: FAILED"
        sed 's/^/    /' "$work/check.log"
        failed=$((failed + 1))
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

reuse_lint() { (cd "$source_dir" && reuse lint); }
check "every file carries its licence (reuse lint)" reuse_lint
check "the desktop entry is valid" desktop-file-validate "$source_dir/packaging/io.github.splineplotter.spline.desktop"
check "the AppStream metainfo is valid" appstreamcli validate --no-net "$build/packaging/io.github.splineplotter.spline.metainfo.xml"
man_clean() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$build/packaging/spline.1" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || { echo "$warnings"; return 1; }
}
check "the man page has no warnings" man_clean

make_package() {
    rm -f "$build"/spline_*.deb
    (cd "$build" && cpack -G DEB) && ls "$build"/spline_*.deb
}
check "cpack makes the Debian package" make_package
deb=$(ls "$build"/spline_*.deb 2>/dev/null | head -n 1)
root="$work/root"
unpack() { dpkg-deb -x "$deb" "$root"; }
check "the package unpacks" unpack

expected_files() {
    cat <<'LIST'
./usr/bin/spline
./usr/share/applications/io.github.splineplotter.spline.desktop
./usr/share/doc/spline/changelog.gz
./usr/share/doc/spline/copyright
./usr/share/icons/hicolor/128x128/apps/io.github.splineplotter.spline.png
./usr/share/icons/hicolor/16x16/apps/io.github.splineplotter.spline.png
./usr/share/icons/hicolor/32x32/apps/io.github.splineplotter.spline.png
./usr/share/icons/hicolor/48x48/apps/io.github.splineplotter.spline.png
./usr/share/icons/hicolor/64x64/apps/io.github.splineplotter.spline.png
./usr/share/icons/hicolor/scalable/apps/io.github.splineplotter.spline.svg
./usr/share/man/man1/spline.1.gz
./usr/share/metainfo/io.github.splineplotter.spline.metainfo.xml
LIST
}
file_list() {
    diff <(expected_files) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
}
check "the package holds the binary, desktop entry, metainfo, icons, man page and copyright" file_list
depends_from_libraries() {
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    [[ "$depends" == *libqt6widgets6* && "$depends" == *libc6* ]]
}
check "its dependencies come from the binary's libraries" depends_from_libraries
control_fields() {
    [[ "$(dpkg-deb -f "$deb" Section)" == math && "$(dpkg-deb -f "$deb" Maintainer)" == *"<"*"@"*">" &&
        -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ]]
}
check "it has a section, a maintainer and a long description" control_fields
no_runpath() { ! readelf -d "$root/usr/bin/spline" | grep -Ei 'rpath|runpath'; }
check "the installed binary has no RPATH or RUNPATH" no_runpath
version_matches() {
    [[ "$("$root/usr/bin/spline" --version)" == "spline $(dpkg-deb -f "$deb" Version)" ]]
}
check "spline --version prints the package's version" version_matches
lintian_clean() {
    local report
    report=$(lintian --allow-root --fail-on error "$deb" 2>&1)
    local code=$?
    echo "$report"
    return $code
}
check "lintian finds no errors" lintian_clean

unpacked_in_a_window() {
    # shellcheck source=../window/x_session.sh
    source "$source_dir/tests/window/x_session.sh"
    x_session_start
    start_program "$root/usr/bin/spline"
    type_into 56 528 "4"
    type_into 368 571 "10, 10, 40, 60, 80, 60, 110, 10"
    click_at 381 632
    local shot="$x_session_dir/shot.png"
    curve_shown() { screenshot "$shot" && [[ "$(pixel_of "$shot" 300 290)" == "000000" ]]; }
    wait_until 10 curve_shown || fail "no curve at (300, 290)"
    wmctrl -c Form1
    wait_for_exit 10
    ((app_exit_code == 0)) || fail "exit code $app_exit_code"
}
window_check() { (unpacked_in_a_window); }
check "the unpacked binary opens its window and draws the worked example" window_check

echo "package: $passed passed, $failed failed"
((failed == 0))
