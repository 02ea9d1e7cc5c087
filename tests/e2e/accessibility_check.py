"""Checks the running window through the accessibility bus only, as an assistive tool does.

Finds the window by its title, compares every control's name, role and states with a table,
walks the tab order with real Tab keys and checks that each control shows its focus on screen,
then drives the window through AT-SPI actions, values and texts and checks what they did.
Only the pick ends with a real mouse press; the clipboard is read with xclip. Leaves the window
closed by its "Avsluta" button.
"""

import subprocess
import sys
import time

import pyatspi

TITLE = "Spektrova v1.0"
R = pyatspi

# name, role, states it must have, states it must not have. Every control that takes the focus,
# every swatch, the captions that name them and the unseen and disabled ones.
SEEN = {R.STATE_VISIBLE, R.STATE_SHOWING}
FOCUSABLE = {R.STATE_FOCUSABLE, R.STATE_ENABLED} | SEEN
TABLE = [
    ("Röd", R.ROLE_SCROLL_BAR, FOCUSABLE, set()),
    ("Grön", R.ROLE_SCROLL_BAR, FOCUSABLE, set()),
    ("Blå", R.ROLE_SCROLL_BAR, FOCUSABLE, set()),
    ("Mörk <> Ljus", R.ROLE_SCROLL_BAR, FOCUSABLE, set()),
    ("Röd", R.ROLE_LABEL, SEEN, set()),
    ("Hex kod:", R.ROLE_TEXT, FOCUSABLE, {R.STATE_EDITABLE}),
    ("Html kod:", R.ROLE_TEXT, FOCUSABLE, {R.STATE_EDITABLE}),
    ("Long värde:", R.ROLE_TEXT, FOCUSABLE, {R.STATE_EDITABLE}),
    ("VB färgvärde:", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Qb färg", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Antal siffror", R.ROLE_TEXT, {R.STATE_FOCUSABLE, R.STATE_EDITABLE}, SEEN),
    ("Röd decimal", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Grön decimal", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Blå decimal", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Röd hex", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Grön hex", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Blå hex", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("LONG & värde", R.ROLE_TEXT, FOCUSABLE | {R.STATE_EDITABLE}, set()),
    ("Hex färgkod", R.ROLE_TEXT, {R.STATE_FOCUSABLE, R.STATE_EDITABLE}, SEEN),
    ("Kopiera automatiskt den valda koden till ditt ClipBoard.", R.ROLE_CHECK_BOX,
     FOCUSABLE | {R.STATE_CHECKED}, set()),
    ("Fånga", R.ROLE_CHECK_BOX, FOCUSABLE, {R.STATE_CHECKED}),
    ("Long", R.ROLE_RADIO_BUTTON, FOCUSABLE, {R.STATE_CHECKED}),
    ("Hex", R.ROLE_RADIO_BUTTON, FOCUSABLE | {R.STATE_CHECKED}, set()),
    ("Html", R.ROLE_RADIO_BUTTON, FOCUSABLE, {R.STATE_CHECKED}),
    ("Visual Basic", R.ROLE_RADIO_BUTTON, FOCUSABLE, {R.STATE_CHECKED}),
    ("Slumpa färg", R.ROLE_PUSH_BUTTON, FOCUSABLE, set()),
    ("Avsluta", R.ROLE_PUSH_BUTTON, FOCUSABLE, set()),
    ("Minimera", R.ROLE_PUSH_BUTTON, FOCUSABLE, set()),
    ("Aktuell färg", R.ROLE_IMAGE, FOCUSABLE, set()),
    ("Aktuell färg runt standardfärgerna", R.ROLE_IMAGE, SEEN, set()),
    ("Röd kanal", R.ROLE_IMAGE, SEEN, set()),
    ("Grön kanal", R.ROLE_IMAGE, SEEN, set()),
    ("Blå kanal", R.ROLE_IMAGE, SEEN, set()),
    ("Vald färg", R.ROLE_IMAGE, SEEN, set()),
    ("Rött värde", R.ROLE_LABEL, SEEN, set()),
    ("Ljushetsvärde", R.ROLE_LABEL, SEEN, set()),
    ("ETT FEL UPPSTOD", R.ROLE_LABEL, set(), SEEN),
    ("Lumivik", R.ROLE_LABEL, SEEN, {R.STATE_ENABLED, R.STATE_FOCUSABLE}),
] + [(f"Standardfärg {i}", R.ROLE_PUSH_BUTTON, FOCUSABLE, set()) for i in range(1, 16)]

# The tab order with "Hex" chosen, from the first control; None where a control lies unseen.
TAB_ORDER = [
    ("Hex", R.ROLE_RADIO_BUTTON), None, ("Long värde:", R.ROLE_TEXT),
    ("Röd decimal", R.ROLE_TEXT), ("Grön decimal", R.ROLE_TEXT), ("Blå decimal", R.ROLE_TEXT),
    ("Röd hex", R.ROLE_TEXT), ("Grön hex", R.ROLE_TEXT), ("Blå hex", R.ROLE_TEXT),
    ("LONG & värde", R.ROLE_TEXT), ("VB färgvärde:", R.ROLE_TEXT), ("Html kod:", R.ROLE_TEXT),
    ("Röd", R.ROLE_SCROLL_BAR), ("Grön", R.ROLE_SCROLL_BAR), ("Blå", R.ROLE_SCROLL_BAR),
    ("Mörk <> Ljus", R.ROLE_SCROLL_BAR), ("Qb färg", R.ROLE_TEXT),
    ("Kopiera automatiskt den valda koden till ditt ClipBoard.", R.ROLE_CHECK_BOX),
    ("Fånga", R.ROLE_CHECK_BOX), ("Slumpa färg", R.ROLE_PUSH_BUTTON), None,
    ("Avsluta", R.ROLE_PUSH_BUTTON), ("Minimera", R.ROLE_PUSH_BUTTON), ("Hex kod:", R.ROLE_TEXT),
]
UNSEEN_STOPS = iter([("Antal siffror", R.ROLE_TEXT), ("Hex färgkod", R.ROLE_TEXT)])


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def eventually(probe, what, seconds=10.0, pause=lambda: time.sleep(0.1)):
    """The first true value of probe(), asked again after each pause; fails with what when none
    comes within the seconds. A checker that listens for events pauses by delivering them."""
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail(what)
        pause()


def find_window():
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        return None
    return eventually(probe, f"no window titled {TITLE!r} on the accessibility bus", 30)


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def states(node):
    return set(node.getState().getStates())


class Window:
    def __init__(self, root):
        self.root = root

    def find(self, name, role):
        found = [n for n in descendants(self.root) if n.name == name and n.getRole() == role]
        if len(found) != 1:
            fail(f"{len(found)} controls named {name!r} with role {role}")
        return found[0]

    def focused(self):
        return [n for n in descendants(self.root) if R.STATE_FOCUSED in states(n)]


def check_table(window):
    for name, role, present, absent in TABLE:
        node = window.find(name, role)
        have = states(node)
        if not present <= have or have & absent:
            fail(f"{name!r}: states {sorted(map(str, have))}, "
                 f"wanted {sorted(map(str, present))} and none of {sorted(map(str, absent))}")
    slider = window.find("Mörk <> Ljus", R.ROLE_SCROLL_BAR).queryValue()
    if (slider.minimumValue, slider.maximumValue) != (1, 255):
        fail(f"lightness range {slider.minimumValue}..{slider.maximumValue}")
    favourite = window.find("Standardfärg 12", R.ROLE_PUSH_BUTTON)
    if favourite.description != "#FF0000":
        fail(f"favourite 12 is described as {favourite.description!r}")


def pixels(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                           "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def tab_to(window, expected):
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    eventually(lambda: R.STATE_FOCUSED in states(expected),
               f"Tab did not bring the focus to {expected.name!r}")
    focused = window.focused()
    if focused != [expected]:
        fail(f"after Tab the focused controls are {[n.name for n in focused]}")


def walk_tab_order(window):
    first = window.find("Hex kod:", R.ROLE_TEXT)
    eventually(lambda: R.STATE_FOCUSED in states(first), "the first control has no focus")
    for stop in TAB_ORDER:
        if stop is None:
            tab_to(window, window.find(*next(UNSEEN_STOPS)))
            continue
        node = window.find(*stop)
        before = pixels(node)
        tab_to(window, node)
        eventually(lambda: pixels(node) != before,
                   f"the focus on {node.name!r} does not show on screen", 3)


def clipboard():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                            text=True)
    return result.stdout if result.returncode == 0 else None


def expect_clipboard(expected):
    eventually(lambda: clipboard() == expected,
               f"the clipboard holds {clipboard()!r}, expected {expected!r}")


def text_of(node):
    return node.queryText().getText(0, -1)


def expect_text(window, name, expected):
    node = window.find(name, R.ROLE_TEXT)
    eventually(lambda: text_of(node) == expected,
               f"{name!r} holds {text_of(node)!r}, expected {expected!r}")


def do_action(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"{node.name!r} offers {names}, not {action!r}")
    actions.doAction(names.index(action))


def drive(window):
    red = window.find("Röd", R.ROLE_SCROLL_BAR).queryValue()
    red.currentValue = 255
    expect_clipboard("#FF0000")
    expect_text(window, "Röd decimal", "255")
    red.currentValue = 256
    time.sleep(0.3)
    if red.currentValue != 255:
        fail(f"a value out of range moved the red slider to {red.currentValue}")

    do_action(window.find("Standardfärg 10", R.ROLE_PUSH_BUTTON), "Press")
    expect_clipboard("#00FF00")
    expect_text(window, "Röd decimal", "0")
    do_action(window.find("Long", R.ROLE_RADIO_BUTTON), "Press")
    eventually(lambda: R.STATE_CHECKED in states(window.find("Long", R.ROLE_RADIO_BUTTON)),
               "pressing Long did not select it")
    if R.STATE_CHECKED in states(window.find("Hex", R.ROLE_RADIO_BUTTON)):
        fail("Hex stayed selected beside Long")

    window.find("Grön decimal", R.ROLE_TEXT).queryEditableText().setTextContents("128")
    expect_clipboard("&032768")
    eventually(lambda: window.find("Grön", R.ROLE_SCROLL_BAR).queryValue().currentValue == 128,
               "the green slider did not follow its field")

    # A value the field refuses: leaving it gives the focus back, and the bus says so.
    field = window.find("Röd decimal", R.ROLE_TEXT)
    field.queryComponent().grabFocus()
    eventually(lambda: R.STATE_FOCUSED in states(field), "Röd decimal took no focus")
    field.queryEditableText().setTextContents("300")
    window.find("Grön decimal", R.ROLE_TEXT).queryComponent().grabFocus()
    time.sleep(0.3)
    if window.focused() != [field]:
        fail(f"the refused value left the focus on {[n.name for n in window.focused()]}")
    expect_text(window, "Röd decimal", "0")

    # The pick: armed through the bus, completed by a real press on the bare desktop.
    subprocess.run(["xsetroot", "-solid", "#336699"], check=True)
    capture = window.find("Fånga", R.ROLE_CHECK_BOX)
    do_action(capture, "Toggle")
    eventually(lambda: R.STATE_CHECKED in states(capture), "Fånga did not arm")
    subprocess.run(["xdotool", "mousemove", "--sync", "1200", "1000", "click", "1"], check=True)
    expect_clipboard("&10053171")
    expect_text(window, "Röd decimal", "51")
    expect_text(window, "Grön decimal", "102")
    expect_text(window, "Blå decimal", "153")
    expect_text(window, "Hex kod:", "#336699")
    eventually(lambda: R.STATE_CHECKED not in states(capture), "the pick left Fånga checked")
    swatch = window.find("Aktuell färg", R.ROLE_IMAGE)
    eventually(lambda: swatch.description == "#336699",
               f"the current colour is described as {swatch.description!r}")

    do_action(window.find("Avsluta", R.ROLE_PUSH_BUTTON), "Press")


def main():
    window = Window(find_window())
    check_table(window)
    walk_tab_order(window)
    drive(window)
    print("accessibility checks passed")


if __name__ == "__main__":
    main()
