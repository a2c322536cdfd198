# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
"""The texts of the running program's message boxes, through AT-SPI.

Run inside the test's private D-Bus session, with the program started with
its accessibility bridge on. Prints the labels of each message box on the
screen, one a line; exits 1 when there is none.
"""
import sys

import pyatspi


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


desktop = pyatspi.Registry.getDesktop(0)
texts = []
for index in range(desktop.childCount):
    app = desktop.getChildAtIndex(index)
    if app is None or app.name != "spline":
        continue
    for window_index in range(app.childCount):
        window = app.getChildAtIndex(window_index)
        if window is None or window.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            continue
        if not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        texts += [node.name for node in walk(window) if node.getRole() == pyatspi.ROLE_LABEL and node.name]
print("\n".join(texts))
sys.exit(0 if texts else 1)
