#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a virtual X display: every window of the program carries the
# product's icon and the window class the desktop entry names.
set -eu
program=$1
# shellcheck disable=SC2016 # the script expands its variables itself
exec "$(dirname "$0")/../tools/virtual-display.sh" sh -c '
    "$0" & pid=$!
    trap "kill $pid 2>/dev/null" EXIT
    for attempt in $(seq 100); do
        windows=$(xdotool search --classname "^sparvik\$" 2>/dev/null || true)
        [ -n "$windows" ] && break
        sleep 0.1
    done
    [ -n "$windows" ] || { echo "no window appeared"; exit 1; }
    status=0
    for window in $windows; do
        class=$(xprop -id "$window" WM_CLASS)
        icon=$(xprop -len 12 -id "$window" _NET_WM_ICON | tr "\n" " ")
        echo "$class"
        [ "$class" = "WM_CLASS(STRING) = \"sparvik\", \"sparvik\"" ] || { echo "window $window: wrong class"; status=1; }
        case "$icon" in
            "_NET_WM_ICON(CARDINAL) = "*"Icon ("*) ;;
            *) echo "window $window: no icon"; status=1 ;;
        esac
    done
    exit $status' "$program"
