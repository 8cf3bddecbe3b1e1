#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the README's picture, docs/main-window.png: builds the program if
# needed, starts it under a virtual display with a plain window manager and
# Qt's default theme, and captures its main window with its frame.
set -eu
cd "$(dirname "$0")/.."
tools/install-packages.sh cmake ninja-build g++ qt6-base-dev libpng-dev fonts-dejavu-core fonts-liberation2 \
    xvfb xdotool icewm imagemagick
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target sparvik
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# shellcheck disable=SC2016 # the script expands its variables itself
env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    tools/virtual-display.sh -s 1024x768x24 sh -euc '
    icewm >/dev/null 2>&1 & manager=$!
    build/sparvik & program=$!
    window=""
    for attempt in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^MAIN " 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { kill $program $manager; echo "the program showed no window" >&2; exit 1; }
    sleep 1  # the window manager frames it and the logo is painted
    import -frame -window "$window" docs/main-window.png
    kill $program $manager'
echo "Saved docs/main-window.png"
