# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds in the running program, through AT-SPI.

Run inside the test's private D-Bus session, with the program already
started. Prints one line per check and ends with "N passed, N failed".
"""
import sys
import os
import time

import pyatspi

failures = []
passes = 0


def check(name, ok, detail=""):
    global passes
    if ok:
        passes += 1
    else:
        failures.append(name)
        print(f"FAIL: {name} {detail}")


# The seconds are what an idle machine needs; a loaded one with two cores
# may need several times as many, and a condition that holds ends the wait.
PATIENCE = float(os.environ.get("X_SESSION_PATIENCE", "6"))


def wait_for(what, seconds=20):
    """Polls what() until it gives something, or the seconds run out."""
    deadline = time.monotonic() + seconds * PATIENCE
    while time.monotonic() < deadline:
        try:
            found = what()
        except Exception:  # the tree changes under the walk while the program starts
            found = None
        if found:
            return found
        time.sleep(0.05)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "spline":
            return app
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


app = wait_for(application)
if app is None:
    print("FAIL: no application named spline on the accessibility bus")
    print("accessibility: 0 passed, 1 failed")
    sys.exit(1)
# The window is a plain widget, which Qt offers as a filler.
window = wait_for(lambda: app.childCount and app.getChildAtIndex(0))
check("the window is named Form1", window is not None and window.name == "Form1",
      repr([(node.getRoleName(), node.name) for node in walk(app)][:4]))

fields = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_TEXT]
names = sorted(field.name for field in fields)
check("the fields are named by their captions",
      names == sorted(["Введите колиичество точек", "Введите координаты точек через запятую и пробел"]),
      repr(names))

plot = find(app, pyatspi.ROLE_IMAGE, "Spline plot") or next(
    (node for node in walk(app) if node.name == "Spline plot"), None)
check("the drawing area is named Spline plot", plot is not None)
check("before a click it says nothing is drawn", plot is not None and plot.description == "Nothing drawn yet.",
      plot.description if plot else "")

button = find(app, pyatspi.ROLE_PUSH_BUTTON, "SPLINE")
check("the button is there, named SPLINE", button is not None)


def field_named(caption):
    return next(field for field in fields if field.name == caption)


def type_into(caption, text):
    editable = field_named(caption).queryEditableText()
    editable.setTextContents(text)


def press():
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def description_is(expected):
    return plot.description == expected


if button is not None and plot is not None and len(fields) == 2:
    type_into("Введите колиичество точек", "4")
    type_into("Введите координаты точек через запятую и пробел", "10, 10, 40, 60, 80, 60, 110, 10")
    press()
    good = "4 control points, 1 segment drawn."
    check("a good press through the accessible action describes the curve",
          wait_for(lambda: description_is(good), 10), repr(plot.description))

    type_into("Введите колиичество точек", "x")
    press()
    bad = 'Drawing stopped: "x" is an invalid integer.'
    check("a bad press says why nothing was drawn", wait_for(lambda: description_is(bad), 10),
          repr(plot.description))

    dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG) or find(app, pyatspi.ROLE_ALERT), 10)
    check("the error dialog is on the bus", dialog is not None)
    if dialog is not None:
        ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
        check("its OK button is there", ok is not None)
        if ok is not None:
            ok.queryAction().doAction(0)
            check("OK through the accessible action closes it",
                  wait_for(lambda: find(app, pyatspi.ROLE_DIALOG) is None and find(app, pyatspi.ROLE_ALERT) is None,
                           10))

print(f"accessibility: {passes} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
