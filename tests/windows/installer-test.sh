#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows installer silently under Wine in a fresh prefix, as a new
# user would: the program lands in the user's programs folder, the Start-menu
# shortcut starts it, the installed-apps entry carries its values, and the
# silent uninstall leaves no file and no registry key behind; an install that
# cannot write the program says it failed.
#
#   tests/windows/installer-test.sh [SETUP.EXE]
#
# SETUP.EXE defaults to build-windows/sparvik-VERSION-setup.exe; a sparvik.exe
# beside it must be the installed one. Uses DISPLAY when set, otherwise its
# own virtual display. Gives up after INSTALLER_TEST_SECONDS (default 600).
set -eu
if [ -z "${SPARVIK_INSTALLER_TEST_TIMED:-}" ]; then
    SPARVIK_INSTALLER_TEST_TIMED=1 exec timeout -k 10 "${INSTALLER_TEST_SECONDS:-600}" sh "$0" "$@"
fi
cd "$(dirname "$0")/../.."
version=$(sed -n 's/^project(sparvik VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
setup=$(realpath "${1:-build-windows/sparvik-$version-setup.exe}")
[ -f "$setup" ] || { echo "no installer at $setup: run tools/windows.sh first" >&2; exit 1; }
tools/install-packages.sh wine wine64 xvfb xdotool

scratch=$(mktemp -d)
xvfb=""
# shellcheck disable=SC2317 # run by the trap below
cleanup() {
    # The wineserver writes the registry as it ends: wait, then remove.
    if [ -d "$scratch/prefix" ]; then
        WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
        WINEPREFIX="$scratch/prefix" timeout 30 wineserver -w 2>/dev/null || true
    fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
    DISPLAY=:$(cat "$scratch/display")
fi
# No Mono or Gecko: nothing here needs them and their installers would ask.
export DISPLAY WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

win() { timeout 120 wine "$@" 2>>"$scratch/wine.log"; }
# A Windows path as this machine sees it.
unix_path() { timeout 60 winepath -u "$1" 2>>"$scratch/wine.log"; }
# What Wine has stored: every file under C:, and every registry key. The
# wineserver writes the registry out when it ends, so wait for it first.
snapshot() {
    timeout 120 wineserver -w || fail "Wine's processes did not end"
    (cd "$WINEPREFIX" && find drive_c | sort && grep -h '^\[' user.reg system.reg | sed 's/ [0-9]*$//' | sort) >"$1"
}

echo "== a fresh Wine prefix"
win wineboot -i || fail "wineboot failed"
snapshot "$scratch/before"

echo "== $(basename "$setup") /S"
win "$setup" /S || fail "the silent install exited with $?"
installed="$(win cmd /c echo %LOCALAPPDATA% | tr -d '\r')\\Programs\\Sparvik"
programs=$(unix_path "$installed")
start_menu=$(unix_path "$(win cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
for file in sparvik.exe LICENSE.txt uninstall.exe; do
    [ -s "$programs/$file" ] || fail "$programs/$file is missing"
done
beside=$(dirname "$setup")/sparvik.exe
if [ -f "$beside" ]; then
    cmp -s "$beside" "$programs/sparvik.exe" || fail "the installed sparvik.exe is not $beside"
fi

echo "== the uninstall entry"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sparvik'
win reg query "$key" >"$scratch/key.crlf" || fail "no registry key $key"
tr -d '\r' <"$scratch/key.crlf" >"$scratch/key"
value() { awk -v name="$1" -F '    ' '$2 == name { print $4 }' "$scratch/key"; }
expect() {
    [ "$(value "$1")" = "$2" ] || fail "$key has $1 '$(value "$1")', not '$2'"
}
expect DisplayName Sparvik
expect DisplayVersion "$version"
expect Publisher Brantholm
expect DisplayIcon "$installed\\sparvik.exe,0"
expect InstallLocation "$installed"
expect UninstallString "\"$installed\\uninstall.exe\""
expect QuietUninstallString "\"$installed\\uninstall.exe\" /S"
expect NoModify 0x1
expect NoRepair 0x1
size=$(value EstimatedSize)
exe_kib=$(($(wc -c <"$programs/sparvik.exe") / 1024))
if [ -z "$size" ] || [ $((size)) -lt "$exe_kib" ]; then
    fail "EstimatedSize '$size' KiB is less than sparvik.exe's $exe_kib KiB"
fi

echo "== the Start-menu shortcut starts the installed program"
[ -s "$start_menu/Sparvik.lnk" ] || fail "no shortcut $start_menu/Sparvik.lnk"
win start /unix "$start_menu/Sparvik.lnk" || fail "wine start of the shortcut failed"
# The display may be shared: only a window of the installed exe in this
# prefix counts.
installed_window() {
    for window in $(xdotool search --name '^MAIN ' 2>/dev/null); do
        pid=$(xdotool getwindowpid "$window" 2>/dev/null) || continue
        [ "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | sed 's/ *$//')" = "$installed\\sparvik.exe" ] &&
            tr '\0' '\n' <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
shown=false
for _ in $(seq 300); do
    installed_window && shown=true && break
    sleep 0.1
done
[ "$shown" = true ] || fail "the shortcut showed no main window of $installed\\sparvik.exe within 30 s"
printf "window '%s' of %s\n" "$(xdotool getwindowname "$window" | tr -s ' ')" "$installed\\sparvik.exe"
# Closing the main window ends the program.
win taskkill /im sparvik.exe >/dev/null || fail "taskkill could not ask sparvik.exe to close"
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$pid" 2>/dev/null || fail "sparvik.exe did not end when its main window was closed"

echo "== the registry's quiet uninstall command"
win "$installed\\uninstall.exe" /S || fail "the silent uninstall exited with $?"
snapshot "$scratch/after"
# The uninstaller runs from a copy in the user's temporary folder that it
# cannot remove itself (the installer system's way, left to Windows' clean-up
# of that folder), and Wine keeps its network cards' key only while it runs.
if diff "$scratch/before" "$scratch/after" | grep '^[<>]' |
    grep -v -e '^> drive_c/users/[^/]*/Temp/~nsu[0-9]*\.tmp\(/Un\.exe\)\?$' -e '^< .*\\NetworkCards\]$' >"$scratch/left"; then
    cat "$scratch/left" >&2
    fail "the uninstall left the above behind ('>') or removed what was there before ('<')"
fi

echo "== a silent install that cannot write sparvik.exe fails"
mkdir -p "$WINEPREFIX/drive_c/blocked/sparvik.exe"
if win "$setup" /S '/D=C:\blocked'; then
    fail "the install said it succeeded without writing sparvik.exe"
fi
echo "PASS: installed, started from the Start menu, removed again without a trace; a failed install says so"
