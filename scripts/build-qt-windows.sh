#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows (mingw-w64) from Debian's own source package,
# as shared libraries with only what the program and its tests need: Core,
# Gui, Widgets, Test, the windows and offscreen platforms, PNG. The host tools
# (moc, uic, rcc) are Debian's of the same version. The GCC runtime stays in
# its own DLLs, one copy for Qt and the program alike. Installed into a cache
# outside the work tree, one folder per Qt version and configure line; a
# second run finds it there and builds nothing. Prints the folder.
#   scripts/build-qt-windows.sh [--print-prefix]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) ||
    { echo "qt6-base-dev-tools is not installed (scripts/install-deps.sh --test)" >&2; exit 1; }
options=(-release -shared -xplatform win32-g++ -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-androiddeployqt
    # Debian's tarball leaves out src/3rdparty/wintab.
    -no-feature-tabletevent
    # In 6.4 the DirectWrite font database comes only with Direct2D.
    -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz)
key=$(printf '%s\n' "$version" "${options[@]}" | cat - cmake/mingw-w64-x86_64.cmake | sha256sum | cut -c1-16)
cache=${SPLINE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/spline/qt-mingw}
prefix="$cache/${version//[^A-Za-z0-9.+-]/_}-$key"

if [[ "${1:-}" == "--print-prefix" ]]; then
    echo "$prefix"
    exit 0
fi
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

as_root=()
[[ "$(id -u)" -ne 0 ]] && as_root=(sudo)
quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# Debian's source lists for the suites the machine already uses, in a file of
# our own, when none are enabled.
if [[ -z "$(apt-cache showsrc qt6-base 2>/dev/null | head -n 1)" ]]; then
    lists=/etc/apt/sources.list.d/spline-qt-source.sources
    {
        for file in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$file" && "$file" != "$lists" ]] || continue
            # Each stanza of Debian's own that gives binary packages, again for source.
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && /debian/ && !/deb-src/ {
                     sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
        done
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f "$file" ]] || continue
            awk '$1 == "deb" && /debian/ { $1 = "deb-src"; print }' "$file"
        done
    } | "${as_root[@]}" tee "$lists" >/dev/null
    quietly "${as_root[@]}" apt-get update
fi

work="$cache/build-$key"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
echo "Building Qt $version for mingw-w64 into $prefix (once; about 4 minutes on 15 cores, 10 on 2)" >&2
(cd "$work" && quietly apt-get source --only-source "qt6-base=$version")
source_dir=$(dirname "$(find "$work" -mindepth 2 -maxdepth 2 -name configure -type f | head -n 1)")
mkdir -p "$work/build"
(cd "$work/build" && quietly "$source_dir/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
quietly cmake --build "$work/build" --parallel "$(nproc)"
rm -rf "$prefix"
quietly cmake --install "$work/build"
touch "$prefix/.complete"
echo "$prefix"
