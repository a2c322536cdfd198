# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Runs the test that sources this again in a D-Bus session of its own, with a
# runtime folder of its own for the accessibility bus's socket, which would
# otherwise be shared (~/.cache/at-spi/bus) with another test's session, and
# go with it. Source it first, with the test's arguments:
#   source "$here/private_bus.sh" "$@"
if [[ -z "${SPLINE_IN_DBUS_SESSION:-}" ]]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    status=0
    XDG_RUNTIME_DIR=$runtime SPLINE_IN_DBUS_SESSION=1 dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
