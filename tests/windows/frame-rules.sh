#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The frame's rules under real keys and clicks into Wine's windows, on "Ohms
# lag": Tab and Shift+Tab in creation order with wrap, Enter presses
# nothing, Esc dismisses a result box, a calculator's close box and Alt+F4
# do nothing, a menu item chosen while a calculator is open is lost, and the
# main window closes only when no calculator is open.
# Usage: frame-rules.sh CONTROLS, the calculator's controls as
# "sparvik-windows-sessions controls 59" lists them. Run by tools/windows-test.sh.
set -eu
controls=$1
# shellcheck source=tests/windows/desktop.sh
. "$(dirname "$0")/desktop.sh"

focus_order=$(awk '$1 == "field" || $1 == "button" { print $2 }' "$controls")
button() { awk -v text="$1" '$1 == "button" && $3 == text { print $2 }' "$controls"; }
example=$(button Exempel)
compute=$(button Beräkna)
close=$(button Stäng)
first=$(echo "$focus_order" | head -n 1)
last=$(echo "$focus_order" | tail -n 1)
window=$(($(awk 'NR == 1 { print $2 }' "$controls") - 1))
disabled() { case "$(fact window "$1")" in disabled*) return 0 ;; esac; return 1; }

check "the main window shows" start_program

# "Effekt", the second title, then its first item.
keys F10 Right Down Return
check "the calculator opens from the keyboard's menu" wait_until has window "$window"

previous=""
for id in $focus_order $first; do
    keys Tab
    check "Tab moves the focus to $id after ${previous:-nothing}" wait_until focus_is "$id"
    previous=$id
done
keys shift+Tab
check "Shift+Tab wraps from the first control to the last" wait_until focus_is "$last"

click_control "$example"
keys Tab
check "Tab after the clicked \"Exempel\" reaches \"Beräkna\"" wait_until focus_is "$compute"
keys Return
settle
check "Enter on \"Beräkna\" shows no box" no_box
click_control "$first"
keys Return
settle
check "Enter in a field shows no box" no_box

click_control "$compute"
check "a click on \"Beräkna\" shows the box" wait_until box_shown
check "the calculator is disabled while the box shows" disabled "$window"
keys Escape
check "Esc dismisses the box" wait_until no_box
check "the focus returns to \"Beräkna\"" wait_until focus_is "$compute"

click_at "$(point_of closebox "$window")"
settle
check "the calculator's close box does nothing" has window "$window"
keys alt+F4
settle
check "Alt+F4 on the calculator does nothing" has window "$window"

# Move the calculator aside (it covers the main window), then choose "L/C"
# in the main window's menu: the item is lost, now and after "Stäng".
caption=$(point_of closebox "$window" | awk '{ print $1 - 200, $2 }')
to=$(echo "$caption" | awk '{ print $1 + 300, $2 + 200 }')
# shellcheck disable=SC2086
xdotool mousemove $caption sleep 0.3 mousedown 1 sleep 0.3 mousemove $to sleep 0.3 mouseup 1
look
client=$(fact client 0)
click_at "$(echo "$client" | awk '{ print $1 + 40, $2 + $4 - 40 }')"
keys F10 Down Return
settle
check "a menu item chosen while a calculator is open opens nothing" windows_shown 2
click_at "$(point_of closebox 0)"
settle
check "the main window's close box does nothing while a calculator is open" has window 0
# The main window is in front now: bring the calculator back by its caption.
click_at "$(point_of closebox "$window" | awk '{ print $1 - 60, $2 }')"
look
click_control "$close"
check "\"Stäng\" closes the calculator" wait_until windows_shown 1
settle
check "the lost menu item stays lost" windows_shown 1
check "the main window is active again" wait_until active_is 0
click_at "$(point_of closebox 0)"
check "the main window's close box then ends the program" wait_until program_ended

summary
