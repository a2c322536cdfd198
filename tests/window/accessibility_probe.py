# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
"""What a screen reader finds in the running program, through AT-SPI.

Run inside the test's private D-Bus session, with the program already
started. Prints one line per check and ends with "N passed, N failed".
"""
import sys
import os
import subprocess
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
window = wait_for(lambda: app.childCount and app.getChildAtIndex(0))
check("the window is named Form1", window is not None and window.name == "Form1",
      repr([(node.getRoleName(), node.name) for node in walk(app)][:4]))
check("the window is a frame", window is not None and window.getRole() == pyatspi.ROLE_FRAME,
      window.getRoleName() if window else "")

fields = [node for node in walk(app) if node.getRole() == pyatspi.ROLE_TEXT]
names = sorted(field.name for field in fields)
check("the fields are named by their captions",
      names == sorted(["Введите колиичество точек", "Введите координаты точек через запятую и пробел"]),
      repr(names))

plot = next((node for node in walk(app) if node.name == "Spline plot"), None)
check("the drawing area is named Spline plot", plot is not None)
check("the drawing area is an image", plot is not None and plot.getRole() == pyatspi.ROLE_IMAGE,
      plot.getRoleName() if plot else "")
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



def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


def client_origin():
    window = xdotool("search", "--onlyvisible", "--name", "^Form1$").split()[0]
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    x = int(next(line for line in info.splitlines() if "Absolute upper-left X" in line).split()[-1])
    y = int(next(line for line in info.splitlines() if "Absolute upper-left Y" in line).split()[-1])
    return x, y


# As a keyboard user would: the control points shown from the drawing area's
# menu, the area given the keys, the first point chosen and moved a unit.
if button is not None and plot is not None and len(fields) == 2:
    type_into("Введите колиичество точек", "4")
    type_into("Введите координаты точек через запятую и пробел", "10, 10, 40, 60, 80, 60, 110, 10")
    press()
    wait_for(lambda: description_is("4 control points, 1 segment drawn."), 10)
    left, top = client_origin()
    # A right click opens the menu (a window of its own on the screen); its
    # mnemonic turns the points on.
    def shown_windows():
        return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "spline"],
                                  capture_output=True, text=True).stdout.split())
    before = shown_windows()
    xdotool("mousemove", "--sync", str(left + 600), str(top + 420), "click", "3")
    check("the drawing area's menu opens", wait_for(lambda: shown_windows() > before, 10) is not None)
    xdotool("key", "o")
    xdotool("mousemove", "--sync", str(left + 610), str(top + 430), "click", "1")
    xdotool("key", "alt+Right")
    # After what was drawn, which point is chosen and where it stands.
    first = "Point 1 of 4 selected, at 10, 10."
    check("choosing a point by its key names it", wait_for(lambda: plot.description.endswith(first), 10),
          repr(plot.description))
    xdotool("key", "Right")
    moved = "Point 1 of 4 selected, at 11, 10."
    check("a point moved by a key is named where it now is", wait_for(lambda: plot.description.endswith(moved), 10),
          repr(plot.description))
    moved_field = field_named("Введите координаты точек через запятую и пробел").queryText()
    check("the coordinates field says the same", moved_field.getText(0, -1).startswith("11, 10, 40, 60"),
          repr(moved_field.getText(0, -1)))

print(f"accessibility: {passes} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
