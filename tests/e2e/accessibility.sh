#!/usr/bin/env bash
# The window through the accessibility bus, as a screen reader or another assistive tool meets
# it: on a private session bus with its own accessibility bus, a checker using AT-SPI finds the
# window, checks the names, roles and states, walks the tab order watching the focus show on
# screen, and drives the controls through AT-SPI alone until it presses "Avsluta". Every server
# and bus started here is ended here, and none is left running.
source "$(dirname "$0")/lib.sh"

# shellcheck source=tests/e2e/a11y_bus.sh
source "$(dirname "$0")/a11y_bus.sh"

a11y_start_window
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" || fail "the accessibility checker failed"
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 10053171 ]] ||
    fail "the saved colour is $(stored_setting ColorSettings "Current Color")"
[[ $(stored_setting ColorSettings Decimal) == True && $(stored_setting ColorSettings Hexadecimal) == False ]] ||
    fail "the saved code option is not Long"

a11y_finish
e2e_pass
