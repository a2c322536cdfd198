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

work="$cache/build-$key"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# Without source lists of its own, apt is pointed at a private copy of its
# state that adds the deb-src twins of the machine's Debian lists: the
# machine's apt configuration and package lists are never touched, so a
# failure at any step leaves nothing for a later apt-get to trip over.
apt_options=()
if [[ -z "$(apt-cache showsrc qt6-base 2>/dev/null | head -n 1)" ]]; then
    apt_state="$work/apt"
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache"
    scripts/debian-source-lists.sh /etc/apt "$apt_state/sources.list.d"
    apt_options=(-o Dir::Etc::sourcelist="$apt_state/sources.list.d/none"
        -o Dir::Etc::sourceparts="$apt_state/sources.list.d"
        -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state/cache"
        # The private folders are ours; apt's download user could not write them.
        -o APT::Sandbox::User="$(id -un)")
    quietly apt-get "${apt_options[@]}" update
fi

echo "Building Qt $version for mingw-w64 into $prefix (once; about 4 minutes on 15 cores, 16 on 2)" >&2
(cd "$work" && quietly apt-get "${apt_options[@]}" source --only-source "qt6-base=$version")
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
