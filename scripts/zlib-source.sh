#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Debian's own source of the zlib this machine has (the one Qt's PNG writer
# compresses with), fetched once with apt-get source into
# SPLINE_ZLIB_CACHE (by default $XDG_CACHE_HOME/spline/zlib, or
# ~/.cache/spline/zlib), one folder per version; prints that folder. The
# web page's module compresses its PNG with the same code, so that its
# bytes are the desktop program's.
#
# Without source lists of its own, apt is pointed at a private copy of its
# state that adds the deb-src twins of the machine's Debian lists (as
# scripts/build-qt-windows.sh does): the machine's apt configuration and
# package lists are never touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-query -W -f='${source:Version}' zlib1g)
cache=${SPLINE_ZLIB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/spline/zlib}
folder="$cache/${version//:/_}"
if [[ -f "$folder/.complete" ]]; then
    echo "$folder"
    exit 0
fi

quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/spline-zlib-XXXXXX")
trap 'rm -rf "$work"' EXIT
apt_options=()
if [[ -z "$(apt-cache showsrc zlib 2>/dev/null | head -n 1)" ]]; then
    apt_state="$work/apt"
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache"
    "$root/scripts/debian-source-lists.sh" /etc/apt "$apt_state/sources.list.d"
    apt_options=(-o Dir::Etc::sourcelist="$apt_state/sources.list.d/none"
        -o Dir::Etc::sourceparts="$apt_state/sources.list.d"
        -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state/cache"
        -o APT::Sandbox::User="$(id -un)")
    quietly apt-get "${apt_options[@]}" update
fi
(cd "$work" && quietly apt-get "${apt_options[@]}" source --only-source "zlib=$version")
source_dir=$(dirname "$(find "$work" -mindepth 2 -maxdepth 2 -name deflate.c -type f | head -n 1)")
rm -rf "$folder"
mkdir -p "$folder"
cp "$source_dir"/*.c "$source_dir"/*.h "$source_dir"/README "$folder"/
touch "$folder/.complete"
echo "$folder"
