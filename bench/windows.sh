#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine on a virtual display: start-up to the first
# idle moment after the main window's first paint, whole process, against
# a bare window of the same size with the same menu bar and no picture
# (bench/win32_floor.cpp), run in turn by farm-bench; then the opening of
# calculators from a menu command to their first paint. Builds what it needs
# into BUILD_DIR (tools/windows.sh configures build-windows when it is new).
#   bench/windows.sh [BUILD_DIR]      (RUNS=21 by default)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-windows}
runs=${RUNS:-21}
tools/install-packages.sh wine wine64 xvfb
[ -f "$build/CMakeCache.txt" ] || tools/windows.sh >/dev/null
cmake --build "$build" --target sparvik win32_floor win32_startup_probe win32_calculator_probe >/dev/null
echo "sparvik.exe: $(wc -c <"$build/sparvik.exe") bytes"

scratch=$(mktemp -d)
xvfb=
cleanup() {
    WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
WINEPREFIX="$scratch/prefix"
WINEDEBUG=-all
export DISPLAY WINEPREFIX WINEDEBUG
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p  # one server for every run, as on a desktop where Wine is running

echo "Start-up, the program (A) against the bare window with the menu bar (B):"
farm-bench -n "$runs" --warmup 2 --timeout 600 --vs "wine $build/win32_floor.exe" -- \
    wine "$build/win32_startup_probe.exe"
echo "Opening calculators, from the menu command to the first idle moment after the first paint:"
RUNS=$runs wine "$build/win32_calculator_probe.exe"
