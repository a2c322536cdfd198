#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine (SPLINE_WINE, by default Debian's wine64)
# with the Linux address space laid out without randomisation. Debian's
# wine64 has no preloader to hold Windows' fixed addresses free: the kernel
# starts its heap anywhere in the gigabyte above the loader, and about one
# start in two thousand the heap covers 0x7ffe0000, the page every Windows
# process needs; Wine then exits with 1 ("failed to map the shared user
# data") before the program runs. Without randomisation the heap starts
# just above the loader, far below that page.
#   run_under_wine.sh PROGRAM [ARGUMENTS...]
exec setarch "$(uname -m)" --addr-no-randomize "${SPLINE_WINE:-/usr/lib/wine/wine64}" "$@"
