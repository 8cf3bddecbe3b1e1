# shellcheck shell=sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that use the Windows program under Wine as a person
# would, with xdotool's keys and clicks. Sourced; needs DISPLAY, WINEPREFIX,
# WINDOWS_TEST_RUNNER (the runner .exe, which reports the program's windows)
# and WINDOWS_TEST_EXE (sparvik.exe).

work=$(mktemp -d)
program=""
passed=0
failed=0

# One runner answers every look, through two pipes: a Wine process takes
# seconds to start on a busy machine.
mkfifo "$work/ask" "$work/answer"
wine "$WINDOWS_TEST_RUNNER" serve <"$work/ask" >"$work/answer" 2>/dev/null &
observer=$!
exec 3>"$work/ask" 4<"$work/answer"

end_desktop() {
    stop_program
    echo quit >&3 || true
    exec 3>&- 4<&-
    wait "$observer" 2>/dev/null || true
    rm -rf "$work"
}
trap end_desktop EXIT

# The program's windows, controls, focus and box now, into $work/state.
look() {
    echo state >&3
    : >"$work/state"
    while IFS= read -r line <&4; do
        [ "$line" = end ] && return 0
        printf '%s\n' "$line" >>"$work/state"
    done
    return 1
}

# Fields 3 onwards of the first state line that starts with "$1 $2".
fact() {
    awk -v what="$1" -v id="$2" '$1 == what && $2 == id { $1 = ""; $2 = ""; sub(/^ +/, ""); print; exit }' \
        "$work/state"
}

has() { [ -n "$(fact "$1" "$2")" ]; }
no_box() { ! grep -q '^box ' "$work/state"; }
box_shown() { grep -q '^box ' "$work/state"; }
focus_is() { grep -qx "focus $1" "$work/state"; }
active_is() { grep -qx "active $1" "$work/state"; }
windows_shown() { test "$(grep -c '^window ' "$work/state")" = "$1"; }

# Looks again until the condition holds, at most about 20 seconds.
wait_until() {
    for _ in $(seq 40); do
        look
        "$@" && return 0
        sleep 0.5
    done
    return 1
}

# Gives a slow program time to do what it must not do, then looks.
settle() {
    sleep 1.5
    look
}

check() {
    description=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok $description"
    else
        failed=$((failed + 1))
        echo "FAIL $description"
        sed 's/^/    /' "$work/state"
    fi
}

no_program() { ! has window 0; }

# One program at a time: the looks would mix two.
start_program() {
    wait_until no_program || return 1
    # Without the pipes: a process that Wine starts for it may outlive it.
    wine "$WINDOWS_TEST_EXE" >/dev/null 2>&1 3>&- 4<&- &
    program=$!
    wait_until has window 0
}

stop_program() {
    [ -n "$program" ] || return 0
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=""
    wait_until no_program || echo "the program is still there after its end"
}

program_ended() { ! kill -0 "$program" 2>/dev/null; }

# The middle of a control, or a named point of a window (closebox, menubar).
centre_of() { fact control "$1" | awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'; }
point_of() { fact "$1" "$2"; }

click_at() {
    # shellcheck disable=SC2086
    xdotool mousemove $1 sleep 0.2 click 1
}
click_control() { click_at "$(centre_of "$1")"; }

keys() { xdotool key --delay 150 "$@"; }

summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" = 0 ]
}
