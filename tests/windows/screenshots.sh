#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the Windows program under Wine, reached with keys and
# clicks as a person would: the main window, its first menu open, "Ohms lag"
# with a result box, the colour code with a list open, "Konvertera dBm / mW"
# and the About window, saved as DPI-NAME.png in DIR.
# Usage: screenshots.sh DIR DPI CONTROLS, where CONTROLS holds each
# calculator's controls as "sparvik-windows-sessions controls MENU" lists
# them, in files named after the menu item. Run by tools/windows-test.sh.
set -eu
dir=$1
dpi=$2
controls=$3
# shellcheck source=tests/windows/desktop.sh
. "$(dirname "$0")/desktop.sh"

# The screen around the program's windows, boxes and open lists.
shot() {
    sleep 0.5
    look
    area=$(awk '$1 == "outer" || $1 == "boxrect" || $1 == "popup" {
            if (n++ == 0 || $3 < left) left = $3; if (n == 1 || $4 < top) top = $4
            if ($3 + $5 > right) right = $3 + $5; if ($4 + $6 > bottom) bottom = $4 + $6 }
        END { left -= 8; top -= 8; if (left < 0) left = 0; if (top < 0) top = 0
              printf "%dx%d+%d+%d", right + 8 - left, bottom + 8 - top, left, top }' "$work/state")
    check "screenshot $dpi-$1.png" import -window root -crop "$area" +repage "$dir/$dpi-$1.png"
}

# The menu's title and item, counted from 1, chosen with the keyboard.
choose() {
    keys F10
    i=1
    while [ "$i" -lt "$1" ]; do keys Right; i=$((i + 1)); done
    i=0
    while [ "$i" -lt "$2" ]; do keys Down; i=$((i + 1)); done
    keys Return
}

# A calculator's window (one below its first control) and its controls.
window_of() { echo $(($(awk 'NR == 1 { print $2 }' "$controls/$1") - 1)); }
control_of() { awk -v kind="$2" -v text="$3" '$1 == kind && (text == "" || $3 == text) { print $2; exit }' "$controls/$1"; }

open_calculator() {
    choose "$2" "$3"
    check "$1 opens" wait_until has window "$(window_of "$1")"
}

close_calculator() {
    click_control "$(control_of "$1" button Stäng)"
    check "$1 closes" wait_until windows_shown 1
}

list_open() { grep -q '^popup ' "$work/state"; }

check "the main window shows" start_program
shot main

keys F10 Down
sleep 1
shot menu
keys Escape Escape

open_calculator 59 2 1
# Both windows have the same outer size; the main window's menu bar takes
# its height from the client area.
client_height() { fact client "$1" | awk '{ print $4 }'; }
check "the main window's menu bar shows above its client area" \
    test "$(client_height 0)" -lt "$(client_height "$(window_of 59)")"
click_control "$(control_of 59 button Exempel)"
click_control "$(control_of 59 button Beräkna)"
check "\"Ohms lag\" shows its box" wait_until box_shown
shot eff_ohm-box
keys Escape
check "the box goes" wait_until no_box
close_calculator 59

open_calculator 386 11 2
click_control "$(control_of 386 list "")"
check "the colour code's first list opens" wait_until list_open
shot rescol-list
keys Escape
close_calculator 386

open_calculator 322 8 4
shot db_dbm
close_calculator 322

open_calculator 376 11 1
shot info
close_calculator 376

stop_program
summary
