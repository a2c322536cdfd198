# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
"""Prints what a screen reader reads of one of the program's accessibles.

Run inside the test's private D-Bus session, with the program started:
prints the description of the accessible with the name given (for example
"Spline plot"), or nothing and exit code 1 when there is none yet.
"""
import sys

import pyatspi


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def main(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.name != "spline":
            continue
        for node in walk(app):
            if node.name == name:
                print(node.description)
                return 0
    return 1


try:
    sys.exit(main(sys.argv[1]))
except Exception as error:  # the tree changes under the walk: asked again
    print(f"knots_probe: {error}", file=sys.stderr)
    sys.exit(1)
