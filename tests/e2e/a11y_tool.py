"""Small steps through the accessibility bus, for the scenarios that need one or two.

  a11y_tool.py box               prints the texts and buttons of the open message box, one a line
  a11y_tool.py press BUTTON      presses a button of the open message box
  a11y_tool.py settext NAME N    sets N digits into the window's text field NAME, then prints
                                 how long the call took in ms and how many characters it holds
  a11y_tool.py describe NAME     prints the description of the window's button NAME
"""

import sys
import time

import pyatspi

from accessibility_check import TITLE, R, Window, descendants, do_action, eventually, fail


def top_levels():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None:
            yield from (window for window in app if window is not None)


def message_box():
    def probe():
        for window in top_levels():
            if window.getRole() in (R.ROLE_ALERT, R.ROLE_DIALOG):
                return window
        return None
    return eventually(probe, "no message box on the accessibility bus", 20)


def main_window():
    def probe():
        for window in top_levels():
            if window.name == TITLE and window.getRole() == R.ROLE_FRAME:
                return window
        return None
    return eventually(probe, f"no window titled {TITLE!r}", 30)


def box_lines(box):
    for node in descendants(box):
        role = node.getRole()
        if role == R.ROLE_LABEL and node.name:
            yield node.name
        elif role == R.ROLE_PUSH_BUTTON:
            yield f"button: {node.name}"


def press(box, name):
    do_action(Window(box).find(name, R.ROLE_PUSH_BUTTON), "Press")


def set_text(name, count):
    field = Window(main_window()).find(name, R.ROLE_TEXT)
    start = time.monotonic()
    field.queryEditableText().setTextContents("7" * count)
    took = (time.monotonic() - start) * 1000
    print(f"{took:.0f} {field.queryText().characterCount}")


def describe(name):
    print(Window(main_window()).find(name, R.ROLE_PUSH_BUTTON).description)


def main():
    command = sys.argv[1:]
    if command == ["box"]:
        print("\n".join(box_lines(message_box())))
    elif len(command) == 2 and command[0] == "press":
        press(message_box(), command[1])
    elif len(command) == 3 and command[0] == "settext":
        set_text(command[1], int(command[2]))
    elif len(command) == 2 and command[0] == "describe":
        describe(command[1])
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main()
