#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what building and running the program need;
# with --test, also what the tests need (a virtual X server, input and
# screenshot tools, a window manager, a headless Wayland compositor, the
# accessibility bus and its Python bindings, clang's fuzzing runtime, the
# packaging validators, git for the licence check (which reads the files git
# tracks, and without it scans the build folders too), an SVG renderer, a PDF
# renderer, each picture format's own checker (pngcheck, xmllint, qpdf), exiftool
# (which rewrites a picture's metadata as other programs do),
# mingw-w64 and Wine for the Windows build, and German and Pashto locales for
# the separator tests). With --web, only what the web page needs: clang-16,
# lld-16, wasi-libc and libc++ for wasm32 and dpkg-dev (to unpack Debian's
# zlib source, scripts/zlib-source.sh) to build it, node and chromium to test
# it and python3 to serve it (--test includes these). Installs only what
# is missing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev libxext-dev
          googletest libgtest-dev libbenchmark-dev)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(clang libclang-rt-14-dev xvfb xauth xdotool x11-utils wmctrl openbox imagemagick xclip
               fonts-dejavu-core locales weston qt6-wayland wl-clipboard
               git reuse appstream desktop-file-utils man-db groff-base dpkg-dev file lintian
               at-spi2-core python3-pyatspi dbus
               mingw-w64 wine64 ninja-build nsis librsvg2-bin poppler-utils pngcheck libxml2-utils qpdf
               libimage-exiftool-perl)
fi
web_packages=(cmake make clang-16 lld-16 llvm-16 wasi-libc libc++-16-dev-wasm32 libc++abi-16-dev-wasm32
              libclang-rt-16-dev-wasm32 dpkg-dev chromium python3)
# Node and npm for the page's tests, unless a Node is there already.
command -v node >/dev/null 2>&1 || web_packages+=(nodejs npm)
if [[ "${1:-}" == "--web" ]]; then
    packages=("${web_packages[@]}")
elif [[ "${1:-}" == "--test" ]]; then
    packages+=("${web_packages[@]}")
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
# Quiet unless it fails: then everything apt said is shown.
quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
if ((${#missing[@]})); then
    echo "Installing ${#missing[@]} packages from Debian: ${missing[*]}"
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# German for a comma as the decimal point, Pashto for separators of two bytes.
if [[ "${1:-}" == "--test" ]]; then
    for name in de_DE ps_AF; do
        if ! locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8$"; then
            quietly "${as_root[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
        fi
    done
fi
