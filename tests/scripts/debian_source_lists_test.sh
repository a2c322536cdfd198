#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The deb-src twins that the Qt build asks apt for, made from small apt
# configurations: the classic sources.list that Debian's installer and
# debootstrap leave, the deb822 file of Debian 12's images, and a mix with
# what must be left out. apt itself (no network) reads each result: it must
# take the files and see exactly the expected source indexes.
#   tests/scripts/debian_source_lists_test.sh SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Writes the fixture NAME's files under DIR/etc.
fixture() {
    local name=$1 etc=$2/etc
    mkdir -p "$etc/sources.list.d"
    case $name in
    classic)
        cat >"$etc/sources.list" <<'LIST'
deb http://deb.debian.org/debian bookworm main
LIST
        ;;
    deb822)
        cat >"$etc/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        ;;
    mixed)
        cat >"$etc/sources.list" <<'LIST'
# deb http://deb.debian.org/debian bookworm-backports main
deb http://deb.debian.org/debian bookworm main contrib

deb [arch=amd64] https://packages.example.org/apt stable main
LIST
        cat >"$etc/sources.list.d/security.list" <<'LIST'
  deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
LIST
        cat >"$etc/sources.list.d/more.sources" <<'SOURCES'
# Debian's updates, field names in lower case
types: deb
uris: http://deb.debian.org/debian
suites: bookworm-updates
components: main

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-proposed-updates
Components: main
Enabled: no

Types: deb
URIs: https://packages.example.org/debian-like
Suites: stable
Components: main
Enabled: no

Types: deb
URIs: https://packages.example.org/apt
Suites: stable
Components: main
SOURCES
        ;;
    foreign)
        cat >"$etc/sources.list" <<'LIST'
deb https://packages.example.org/apt stable main
LIST
        ;;
    esac
}

# What apt, pointed at DIR, would fetch: one line per index.
indexes() {
    apt-get -o Dir::Etc::sourcelist="$1/none" -o Dir::Etc::sourceparts="$1" \
        -o Dir::State::Lists="$work/lists" \
        indextargets --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' | sort -u
}

check() {
    local name=$1 expected_files=$2 expected=${3:-} dir=$work/$1 got files status
    fixture "$name" "$dir"
    "$script" "$dir/etc" "$dir/out" 2>"$dir/stderr"
    status=$?
    files=$(cd "$dir/out" 2>/dev/null && ls | tr '\n' ' ')
    if [[ -z "$expected_files" ]]; then
        if ((status != 0)) && [[ -z "$files" ]] && grep -q 'no Debian source' "$dir/stderr"; then
            passed=$((passed + 1))
        else
            echo "FAIL $name: exit $status, wrote '$files', said: $(cat "$dir/stderr")"
            failed=$((failed + 1))
        fi
        return
    fi
    mkdir -p "$work/lists/partial"
    if ! got=$(indexes "$dir/out" 2>&1); then
        echo "FAIL $name: apt refused what was written:"
        echo "$got"
        head -n 40 "$dir/out"/*
        failed=$((failed + 1))
    elif ((status != 0)) || [[ "$files" != "$expected_files " || "$got" != "$expected" ]]; then
        echo "FAIL $name: exit $status, wrote '$files' (expected '$expected_files')"
        echo "apt's indexes:"
        echo "$got"
        echo "expected:"
        echo "$expected"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

mkdir -p "$work/lists/partial"
check classic "debian-source.list" \
"deb-src http://deb.debian.org/debian/ bookworm main"
check deb822 "debian-source.sources" \
"deb-src http://deb.debian.org/debian-security/ bookworm-security main
deb-src http://deb.debian.org/debian/ bookworm main
deb-src http://deb.debian.org/debian/ bookworm-updates main"
check mixed "debian-source.list debian-source.sources" \
"deb-src http://deb.debian.org/debian/ bookworm contrib
deb-src http://deb.debian.org/debian/ bookworm main
deb-src http://deb.debian.org/debian/ bookworm-updates main
deb-src http://security.debian.org/debian-security/ bookworm-security main"
check foreign ""

echo "debian source lists: $passed passed, $failed failed"
((failed == 0))
