#!/usr/bin/env bash
# Text set through AT-SPI takes the road of a paste: five mebibytes of digits set into a decimal
# field return within half a second, and the field holds what a paste of them would, as many
# digits as a paste takes.
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/a11y_bus.sh
source "$(dirname "$0")/a11y_bus.sh"
a11y_start_window

read -r took count < <(/usr/bin/python3 "$(dirname "$0")/a11y_tool.py" settext "Grön decimal" $((5 << 20))) ||
    fail "the text could not be set"
echo "five mebibytes of digits set over AT-SPI: $took ms, $count characters kept"
((took < 500)) || fail "setting the text took $took ms"
((count == 32767)) || fail "the field holds $count characters, a paste takes 32767"
click avsluta
lumivik_wait_exit
e2e_pass
