#!/usr/bin/env bash
# The real program on an Xvfb display of its own, with a private session bus
# and a fresh profile folder, started through an emulator when one is given
# (a build for another processor), and driven over the session bus alone:
# it starts and animates (the frame-rate pane counts), a 100-frame benchmark
# reports, and the exit command ends it with status 0 and the run counted.
# Usage: bus_driven_run.sh VANDREL [EMULATOR...]
# Exits 77 (skipped) when Xvfb or the bus tools are not installed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [[ "${1:-}" != --inside ]]; then
    source "$here/requirements.sh"
    require_tools Xvfb dbus-run-session gdbus
    work="$(mktemp -d)"
    source "$here/xvfb_display.sh"
    start_xvfb 270 299
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
    # Not a first run, which would open the advice box about the component.
    mkdir -p "$work/profile"
    printf "[Vandrel]\nNum Runs=1\n" >"$work/profile/KORVANTH.INI"
    export DISPLAY="$display" WORK="$work" VANDREL_PROFILE_DIR="$work/profile"
    export SDL_AUDIODRIVER=dummy
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY VANDREL_DISPLAY QT_SCALE_FACTOR
    dbus-run-session -- bash "$here/bus_driven_run.sh" --inside "$@"
    exit
fi
shift
program=("${@:2}" "$1")

fail() {
    echo "FAIL: $*"
    [[ -f "$WORK/vandrel.log" ]] && cat "$WORK/vandrel.log"
    exit 1
}

vandrel_pid=""
stop_program() {
    if [[ -n "$vandrel_pid" ]]; then
        kill -KILL "$vandrel_pid" 2>/dev/null || true
        wait "$vandrel_pid" 2>/dev/null || true
    fi
}
trap stop_program EXIT

call() {
    gdbus call --session --dest org.korvanth.Vandrel --object-path /org/korvanth/Vandrel \
        --method "org.korvanth.Vandrel.$1" "$2"
}

# The text of a status bar pane, without gdbus's tuple around it.
pane_text() {
    local reply
    reply=$(call GetPaneText "$1" 2>/dev/null) || return 1
    reply="${reply#(\'}"
    echo "${reply%\',)}"
}

within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

bus_answers() {
    call GetPaneText 0 >/dev/null 2>&1
}

frames_counted() {
    fps=$(pane_text 1)
    [[ "$fps" =~ ^Fps\ =\ ([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0))
}

benchmark_reported() {
    report=$(pane_text 0)
    [[ "$report" =~ ^Rendered\ 100\ frames\ in\ .*\ at\ [0-9]+\ x\ [0-9]+$ ]]
}

SECONDS=0
"${program[@]}" >"$WORK/vandrel.log" 2>&1 &
vandrel_pid=$!
within 90 bus_answers || fail "the program never answered on the session bus"
echo "started: answering on the bus after $SECONDS s"

within 60 frames_counted || fail "the frame-rate pane does not count: \"${fps:-}\""
echo "animating: $fps"

call PostCommand 32780 >/dev/null || fail "the benchmark command was refused"
within 120 benchmark_reported || fail "no benchmark report: \"${report:-}\""
echo "benchmark: $report"

call PostCommand 57665 >/dev/null || fail "the exit command was refused"
timeout 60 tail --pid="$vandrel_pid" -f /dev/null || fail "the exit command did not end the program"
status=0
wait "$vandrel_pid" || status=$?
vandrel_pid=""
((status == 0)) || fail "exit status $status"
runs=$(sed -n 's/^Num Runs=//p' "$VANDREL_PROFILE_DIR/KORVANTH.INI")
[[ "$runs" == 2 ]] || fail "Num Runs is '$runs' after the run, not 2"
echo "ended: exit status $status, Num Runs $runs, after $SECONDS s"
