#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Instruction counts under valgrind's callgrind, offscreen, which repeat
# from run to run where milliseconds do not: the menu window and the
# program to their first frame; the program left alone, from its start to
# IDLE seconds later (45 by default: valgrind is slow) and over the two
# seconds after that, which should be nothing; and the opening of a
# calculator, the first and a later one.
#   bench/instructions.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
idle=${IDLE:-45}
tools/install-packages.sh valgrind
for program in menu_window startup_probe calculator_probe; do
    if [ ! -x "$build/bench/$program" ]; then
        echo "$build/bench/$program is missing: build with -DBUILD_TESTING=ON first" >&2
        exit 1
    fi
done
scratch=$(mktemp -d)
program=
trap 'rm -rf "$scratch"; [ -z "$program" ] || kill "$program" 2>/dev/null' EXIT
XDG_RUNTIME_DIR=$scratch
QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR QT_QPA_PLATFORM

# The instructions of one callgrind output file, in millions.
millions() {
    awk '/^(summary|totals):/ { printf "%.1f", $2 / 1e6; exit }' "$1"
}

# Runs a command under callgrind and prints its instructions in millions.
counted() {
    valgrind --tool=callgrind --callgrind-out-file="$scratch/counted" "$@" >/dev/null 2>&1
    millions "$scratch/counted"
}

echo "to the first frame:"
echo "  menu_window    $(FIRST_FRAME=1 counted "$build/bench/menu_window") million"
echo "  startup_probe  $(FIRST_FRAME=1 counted "$build/bench/startup_probe") million"

valgrind --tool=callgrind --callgrind-out-file="$scratch/idle" "$build/sparvik" >/dev/null 2>&1 &
program=$!
sleep "$idle"
callgrind_control -d "$program" >/dev/null 2>&1
sleep 2
callgrind_control -d "$program" >/dev/null 2>&1
kill "$program"
wait "$program" 2>/dev/null || true
program=
echo "the program left alone:"
echo "  its first $idle seconds  $(millions "$scratch/idle.1") million"
echo "  the 2 seconds after     $(millions "$scratch/idle.2") million"

# The probe with no opening is what each opening is counted from; it
# waits long enough for anything the program does while idle to be done.
echo "opening a calculator (first, and the one after it):"
for calculator in EFF_OHM:59 RESCOL:386; do
    item=${calculator#*:}
    none=$(counted "$build/bench/calculator_probe" "$item" 0 10000)
    one=$(counted "$build/bench/calculator_probe" "$item" 1 10000)
    two=$(counted "$build/bench/calculator_probe" "$item" 2 10000)
    awk -v name="${calculator%:*}" -v none="$none" -v one="$one" -v two="$two" \
        'BEGIN { printf "  %-8s %5.1f and %5.1f million\n", name, one - none, two - one }'
done
