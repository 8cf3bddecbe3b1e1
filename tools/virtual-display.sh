#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command under a virtual X display of its own and ends the display
# with it; its exit status is the command's.
#
#   tools/virtual-display.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
#
# Xvfb picks a free display number itself and tells it (-displayfd): a number
# guessed here could be taken by another X server starting at the same time.
set -eu
screen=1280x1024x24
if [ "${1:-}" = -s ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]" >&2; exit 2; }

scratch=$(mktemp -d)
server=""
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT
trap 'exit 1' INT TERM HUP

mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$scratch/display" >"$scratch/log" 2>&1 &
server=$!
# The number arrives once the server accepts clients; end of file means it
# did not start.
display=""
read -r display <"$scratch/display" || true
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
