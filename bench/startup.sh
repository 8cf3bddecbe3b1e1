#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program against two yardsticks, a
# minimal Qt window and the same window with the program's menu bar, run in
# turn, to the first idle moment and to the first frame (bench/leave.h);
# then the opening of two calculator windows from the menu, the first time
# and later times. Under the offscreen platform and a virtual X display.
#   bench/startup.sh [BUILD_DIR]      (RUNS=21 by default)
# The first calculator is chosen WAIT milliseconds after the main window's
# first idle moment (300 by default, sooner than a user's first click).
set -eu
build=${1:-build}
runs=${RUNS:-21}
wait=${WAIT:-300}
openings=6
for program in startup_compare minimal_window menu_window startup_probe calculator_probe; do
    if [ ! -x "$build/bench/$program" ]; then
        echo "$build/bench/$program is missing: build with -DBUILD_TESTING=ON first" >&2
        exit 1
    fi
done
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
scratch=$(mktemp -d)
server=
trap 'rm -rf "$scratch"; [ -z "$server" ] || kill "$server" 2>/dev/null' EXIT

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m }'
}

# Milliseconds from the menu event to the first idle moment after the
# calculator window is painted: the median first opening over the runs and
# the median of the later openings.
calculator() {
    name=$1
    item=$2
    : >"$scratch/first"
    : >"$scratch/later"
    i=0
    while [ $i -lt "$runs" ]; do
        "$build/bench/calculator_probe" "$item" "$openings" "$wait" >"$scratch/run" 2>/dev/null
        [ "$(wc -l <"$scratch/run")" -eq "$openings" ] || { echo "calculator_probe $item failed" >&2; exit 1; }
        head -n 1 "$scratch/run" >>"$scratch/first"
        tail -n +2 "$scratch/run" >>"$scratch/later"
        i=$((i + 1))
    done
    printf '  %-18s first opening %5s ms, later openings %5s ms\n' "$name" \
        "$(median <"$scratch/first")" "$(median <"$scratch/later")"
}

measure() {
    echo " to the first idle moment after the window is shown:"
    "$build/bench/startup_compare" "$runs" "$build/bench/minimal_window" "$build/bench/menu_window" \
        "$build/bench/startup_probe" 2>/dev/null
    echo " to the first idle moment after the window's first paint:"
    FIRST_FRAME=1 "$build/bench/startup_compare" "$runs" "$build/bench/minimal_window" "$build/bench/menu_window" \
        "$build/bench/startup_probe" 2>/dev/null
    calculator EFF_OHM 59
    calculator RESCOL 386
}

echo "offscreen:"
QT_QPA_PLATFORM=offscreen measure

if command -v Xvfb >/dev/null 2>&1; then
    # The server picks a free display and writes its number once it listens.
    # Without -noreset every new client pays for a server reset.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x800x24 3>"$scratch/display" >/dev/null 2>&1 &
    server=$!
    i=0
    while [ ! -s "$scratch/display" ] && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    [ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    echo "virtual X display:"
    DISPLAY=:$(cat "$scratch/display") QT_QPA_PLATFORM=xcb measure
else
    echo "no Xvfb: the virtual X display was left out" >&2
fi
