#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Writes the deb-src twin of every enabled Debian binary source an apt
# configuration lists, each in its own format: the one-line entries of
# sources.list and *.list files into OUT/debian-source.list, the deb822
# stanzas of *.sources files into OUT/debian-source.sources. Leaves out what
# is not Debian's, commented or disabled. Fails if there is nothing to write.
#   scripts/debian-source-lists.sh APT_ETC_DIR OUT_DIR
set -euo pipefail
if (($# != 2)); then
    echo "usage: $0 APT_ETC_DIR OUT_DIR" >&2
    exit 2
fi
etc=$1 out=$2
mkdir -p "$out"
shopt -s nullglob

one_line=("$etc"/sources.list "$etc"/sources.list.d/*.list)
stanzas=("$etc"/sources.list.d/*.sources)
existing() {
    local file
    for file in "$@"; do
        if [[ -f "$file" ]]; then printf '%s\0' "$file"; fi
    done
}

# "deb [options] URI suite components": the same line as deb-src.
existing "${one_line[@]}" | xargs -0 -r awk '
    /^[ \t]*deb[ \t]/ && /debian/ { sub(/^[ \t]*deb/, "deb-src"); print }' >"$out/debian-source.list"

# A stanza whose Types hold deb but not yet deb-src, again with Types: deb-src.
# Field names are case-insensitive; comment lines are kept as they stand.
existing "${stanzas[@]}" | xargs -0 -r awk '
    BEGIN { RS = ""; FS = "\n" }
    function key(line,    k) { k = tolower(line); sub(/[ \t]*:.*/, "", k); return k }
    function value(line,    v) { v = line; sub(/^[^:]*:[ \t]*/, "", v); return v }
    {
        types = ""; enabled = "yes"; uris = ""
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^[ \t]*#/ || $i !~ /^[^ \t]/) continue
            if (key($i) == "types") types = " " value($i) " "
            else if (key($i) == "enabled") enabled = tolower(value($i))
            else if (key($i) == "uris") uris = value($i)
        }
        gsub(/[ \t]+/, " ", types)
        if (types !~ / deb / || types ~ / deb-src / || enabled == "no" || uris !~ /debian/) next
        if (written++) print ""
        for (i = 1; i <= NF; i++)
            print ($i !~ /^[ \t]*#/ && $i ~ /^[^ \t]/ && key($i) == "types") ? "Types: deb-src" : $i
    }' >"$out/debian-source.sources"

for file in "$out/debian-source.list" "$out/debian-source.sources"; do
    [[ -s "$file" ]] || rm -f "$file"
done
if [[ ! -e "$out/debian-source.list" && ! -e "$out/debian-source.sources" ]]; then
    echo "$etc lists no Debian source to take the deb-src twin of" >&2
    exit 1
fi
