#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and its tests and runs them under Wine on a
# virtual X display:
#   - every menu item, the test sessions and seeded random sessions played
#     through the program's controls by window messages, agreeing line for
#     line with the replay tool (built here for Linux);
#   - the frame's rules under real keys and clicks (xdotool);
#   - screenshots at 96 and 144 dots per inch in build-windows/screenshots/;
#   - the installer's test, tests/windows/installer-test.sh, when present.
# Wine's prefix lives in a scratch folder removed at the end, with Wine's
# processes and the X server. With CI=true warnings are errors.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
tools/install-packages.sh wine wine64 xvfb xauth xdotool imagemagick g++-mingw-w64-x86-64-posix cmake ninja-build \
    g++ qt6-base-dev libpng-dev libgtest-dev libbenchmark-dev libfast-float-dev libfmt-dev

werror=OFF
[ "${CI:-}" = true ] && werror=ON

# The program, the replay tool with the session writer, and the runner.
tools/windows.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DSPARVIK_WERROR=$werror >/dev/null
cmake --build build --target sparvik-replay sparvik-windows-sessions
tests=$root/build-windows/tests
mkdir -p "$tests/sessions"
flags="-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion"
[ "$werror" = ON ] && flags="$flags -Werror"
# shellcheck disable=SC2086
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 $flags -municode -static -I. -o "$tests/runner.exe" tests/windows/runner.cpp
# shellcheck disable=SC2086
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 $flags -shared -static -o "$tests/mark.dll" tests/windows/mark.cpp

# Each session with what the replay tool prints for it.
sessions=$tests/sessions
rm -f "$sessions"/*
build/tests/sparvik-windows-sessions tour >"$sessions/tour.session"
cp tests/sessions/*.session "$sessions/"
for seed in 1 2 3 4; do
    build/tests/sparvik-windows-sessions random "$seed" 520 >"$sessions/random-$seed.session"
done
for session in "$sessions"/*.session; do
    build/sparvik-replay <"$session" >"${session%.session}.expected"
done
# The controls of the calculators the keyboard tests and screenshots use.
mkdir -p "$tests/controls"
for item in 59 322 376 386; do
    build/tests/sparvik-windows-sessions controls "$item" >"$tests/controls/$item"
done

scratch=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        timeout 30 wineserver -w 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; echo "Xvfb did not start"; exit 1; }
DISPLAY=:$(cat "$scratch/display")
# Quiet Wine, no offer to install its .NET and HTML engines, and one desktop
# window drawn by Wine itself, as large as the screen: captions, close
# boxes and menus are Wine's, as on Windows, with no X window manager.
WINEPREFIX=$scratch/prefix
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export DISPLAY WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
echo "== Wine prefix"
timeout 300 wine wineboot -i >/dev/null 2>&1
timeout 120 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null
timeout 120 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1600x1200 /f >/dev/null
# Settings hold for the processes of the next wineserver: wait for this one.
restart_wine() {
    timeout 60 wineserver -w || { wineserver -k && timeout 60 wineserver -w; } || true
}
restart_wine

# Windows paths to the files here (Wine's Z: is the root).
windows_path() { printf 'Z:%s' "$1" | tr / '\134'; }
failed=0

echo "== Every menu item and the sessions, by window messages"
# One runner for each session, each with its own time limit.
for session in "$sessions"/*.session; do
    timeout 300 wine "$tests/runner.exe" play "$(windows_path "$root/build-windows/sparvik.exe")" \
        "$(windows_path "$session")" "$(windows_path "${session%.session}.expected")" || failed=1
done

export WINDOWS_TEST_RUNNER="$tests/runner.exe" WINDOWS_TEST_EXE="$root/build-windows/sparvik.exe"
echo "== The frame's rules under real keys and clicks"
timeout 300 tests/windows/frame-rules.sh "$tests/controls/59" || failed=1

echo "== Screenshots"
rm -rf build-windows/screenshots
mkdir -p build-windows/screenshots
timeout 300 tests/windows/screenshots.sh "$root/build-windows/screenshots" 96 "$tests/controls" || failed=1
timeout 120 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
restart_wine
timeout 300 tests/windows/screenshots.sh "$root/build-windows/screenshots" 144 "$tests/controls" || failed=1
echo "Screenshots in build-windows/screenshots/"

# The installer's own test, on this display in a prefix of its own.
if [ -f tests/windows/installer-test.sh ]; then
    echo "== The installer"
    env -u WINEPREFIX timeout 660 sh tests/windows/installer-test.sh || failed=1
fi

[ "$failed" = 0 ] || { echo "Windows tests FAILED"; exit 1; }
echo "Windows tests passed"
