#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what building and running the program need;
# with --test, also what the tests need (a virtual X server, input and
# screenshot tools, a window manager, clang's fuzzing runtime and a German
# locale for the separator tests). Installs only what is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev
          googletest libgtest-dev libbenchmark-dev)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(clang libclang-rt-14-dev xvfb xauth xdotool x11-utils wmctrl openbox imagemagick xclip
               fonts-dejavu-core locales)
fi

as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
    as_root=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ "${1:-}" == "--test" ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
