"""Listens on the accessibility bus, from before the program starts, while a pick is armed.

Started before the program, it registers its listeners (Qt asks once at start which events are
wanted), says so by creating the file named by its argument, finds the window, arms "Fånga"
through AT-SPI and moves the real pointer with xdotool. It checks that each rest of the pointer
shows the magnifier's notification once, named with the position and the code; that crossing
a hundred pixels shows at most a few; that the live swatch "Vald färg" tells of no new
description while its colour stays; and that a new colour under the resting pointer is told
once more. It ends the pick with Escape and closes the window with "Avsluta".
"""

import pathlib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from accessibility_check import R, Window, do_action, eventually, fail, find_window

EVENTS = []  # (kind, name) as they arrive: "shown" for a notification, "swatch" for the swatch


def on_event(event):
    try:
        role = event.source.getRole()
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                and role == R.ROLE_NOTIFICATION:
            EVENTS.append(("shown", event.source.name))
        elif event.type.startswith("object:property-change:accessible-description") \
                and event.source.name == "Vald färg":
            EVENTS.append(("swatch", event.source.description))
    except Exception as error:  # an object gone meanwhile
        EVENTS.append(("error", str(error)))


def pump(seconds):
    """Delivers events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.005)


def pumping():
    """Delivers events between two looks of eventually()."""
    pump(0.05)


def run_pumping(command):
    """Runs a command while events keep arriving."""
    process = subprocess.Popen(command)
    while process.poll() is None:
        pump(0.01)
    if process.returncode != 0:
        fail(f"{command[0]} ended with status {process.returncode}")


def taken():
    events = list(EVENTS)
    EVENTS.clear()
    errors = [e for e in events if e[0] == "error"]
    if errors:
        fail(f"an event could not be read: {errors}")
    return [e for e in events if e[0] == "shown"], [e for e in events if e[0] == "swatch"]


def expect_one_rest(name, what):
    pump(1.0)
    shown, swatch = taken()
    if shown != [("shown", name)]:
        fail(f"{what}: notifications {shown}, expected one named {name!r}")
    return swatch


def main():
    for kind in ("object:state-changed:showing",
                 "object:property-change:accessible-description",
                 "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    pathlib.Path(sys.argv[1]).touch()

    window = Window(find_window())
    subprocess.run(["xdotool", "mousemove", "--sync", "100", "100"], check=True)
    capture = window.find("Fånga", R.ROLE_CHECK_BOX)
    do_action(capture, "Toggle")
    eventually(lambda: R.STATE_CHECKED in capture.getState().getStates(), "Fånga did not arm",
               pause=pumping)
    expect_one_rest("100, 100  #336699", "the first rest")

    # A hundred pixels crossed one at a time, faster than a rest, then a rest.
    moves = []
    for x in range(101, 201):
        moves += ["mousemove", str(x), "100", "sleep", "0.02"]
    run_pumping(["xdotool"] + moves)
    shown, swatch = taken()
    if len(shown) > 3:
        fail(f"{len(shown)} notifications while moving: {shown[:5]}...")
    if swatch:
        fail(f"the swatch told of {len(swatch)} descriptions while its colour stayed")
    swatch = expect_one_rest("200, 100  #336699", "the rest after moving")
    if swatch:
        fail(f"the swatch told of {len(swatch)} descriptions at rest")

    # Still at rest: nothing more at all.
    pump(1.0)
    shown, swatch = taken()
    if shown or swatch:
        fail(f"a second rest told {shown + swatch}")

    # A new colour under the resting pointer: the swatch tells of it, the reader hears it.
    subprocess.run(["xsetroot", "-solid", "#996633"], check=True)
    swatch = expect_one_rest("200, 100  #996633", "the rest on a new colour")
    if swatch != [("swatch", "#996633")]:
        fail(f"the swatch told {swatch} for its new colour")

    subprocess.run(["xdotool", "key", "Escape"], check=True)
    eventually(lambda: R.STATE_CHECKED not in capture.getState().getStates(),
               "Escape left Fånga checked", pause=pumping)
    do_action(window.find("Avsluta", R.ROLE_PUSH_BUTTON), "Press")
    print("accessible pick checks passed")


if __name__ == "__main__":
    main()
