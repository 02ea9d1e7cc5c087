#!/usr/bin/env bash
# Under Wine a click on a favourite puts its code on the desktop's clipboard; the settings are
# saved in %APPDATA%\Lumivik\Lumivik.ini and the next start goes on from them. (Wine 8 drops a
# program's clipboard when the program ends, even one rendered in full with OleFlushClipboard,
# so that the code stays pasteable after the program has ended only Windows can show.)
source "$(dirname "$0")/lib.sh"
windows_begin

seed_copying Hexadecimal
lumivik_start
# Favourite 7 is QuickBASIC colour 8, 0x808080.
click 'picFavorite(7)'
expect_clipboard "#808080"
click avsluta
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 8421504 ]] ||
    fail "the saved colour is '$(stored_setting ColorSettings "Current Color")', expected 8421504"
[[ $(stored_setting ColorFavorites 7) == 8421504 ]] ||
    fail "favourite 7 is saved as '$(stored_setting ColorFavorites 7)', expected 8421504"

# The next start has the colour, automatic copying and the Hex code back: one step of green
# copies the saved colour with green 129.
lumivik_start
click sldGreen 0.985
expect_clipboard "#808180"
# Closed by its close box this time.
wmctrl -i -c "$WIN"
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 8421760 ]] ||
    fail "the saved colour is '$(stored_setting ColorSettings "Current Color")', expected 8421760"
e2e_pass
