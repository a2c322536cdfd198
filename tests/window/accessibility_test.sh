#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# The program as a screen reader meets it: a private D-Bus session with the
# AT-SPI registry, the program in a real window, and pyatspi reading the
# names and roles, the drawing area's description (also after a point is
# chosen and moved by its keys) and pressing the button.
set -euo pipefail
program=$1
here=$(dirname "$0")
# A private D-Bus session.
source "$here/private_bus.sh" "$@"
source "$here/x_session.sh"
x_session_start
# Qt's bridge starts with the bus; the bus launcher comes up on demand.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
# Debian's own Python, which has pyatspi.
/usr/bin/python3 "$here/accessibility_probe.py"
