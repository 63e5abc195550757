#!/usr/bin/env bash
# The real program on an Xvfb display of its own, with a window manager, a
# private session bus and a fresh profile folder, against callers that do not
# wait for a good moment:
#   boxes    session-bus commands in storms while each box is open, and the
#            exit command closing the box and the program in order
#   signals  SIGTERM, SIGINT and SIGHUP closing it in order, also with a box
#            open; a second signal ending it at once
#   flood    ten thousand benchmarks sent at once: all but a few refused, and
#            an exit that does not wait behind them
#   nested-boxes  a signal and the exit command while the file box shows a
#            box of its own
#   fifo     a FIFO chosen in the file box: refused, the program answering
#   instances  a second copy on the same profile, under a bus name of its own
#   first-run  a signal while the first run's advice box is open
# Every orderly end must be status 0 with the run counted.
# Usage: hostile_callers.sh MODE VANDREL BUS_FLOOD PLATFORM_LIBRARY LIBDIR_FROM_BINDIR
# Exits 77 (skipped) when Xvfb or its companions are not installed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [[ "${1:-}" != --inside ]]; then
    source "$here/requirements.sh"
    require_tools Xvfb openbox xdotool dbus-run-session gdbus
    work="$(mktemp -d)"
    source "$here/xvfb_display.sh"
    start_xvfb 200 260
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
    export DISPLAY="$display" WORK="$work" SDL_AUDIODRIVER=dummy
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY VANDREL_DISPLAY
    dbus-run-session -- bash "$here/hostile_callers.sh" --inside "$@"
    exit
fi
mode="$2"
VANDREL="$3"
BUS_FLOOD="${4:-}"
PLATFORM_LIBRARY="${5:-}"
LIBDIR_FROM_BINDIR="${6:-}"

fail() {
    echo "$mode: $*"
    exit 1
}

vandrel_pid=""
openbox >/dev/null 2>&1 &
openbox_pid=$!
stop_all() {
    if [[ -n "$vandrel_pid" ]]; then
        kill -KILL "$vandrel_pid" 2>/dev/null || true
        wait "$vandrel_pid" 2>/dev/null || true
    fi
    kill "$openbox_pid" 2>/dev/null || true
    wait "$openbox_pid" 2>/dev/null || true
}
trap stop_all EXIT
sleep 0.5

# call METHOD ARGUMENT: gdbus's answer, an error's name included.
call() {
    timeout 30 gdbus call --session --dest org.korvanth.Vandrel \
        --object-path /org/korvanth/Vandrel --method "org.korvanth.Vandrel.$1" "$2" 2>&1 || true
}

# expect_answer ID WANTED: WANTED is "()" or the end of an error's name.
expect_answer() {
    local answer
    answer=$(call PostCommand "$1")
    if [[ "$2" == "()" ]]; then
        [[ "$answer" == "()" ]] || fail "$run: command $1 answered \"$answer\", not ()"
    else
        [[ "$answer" == *"org.korvanth.Vandrel.Error.$2:"* ]] ||
            fail "$run: command $1 answered \"$answer\", not $2"
    fi
}

# start RUN: a fresh profile, the window shown and the service answering.
start() {
    run="$1"
    export VANDREL_PROFILE_DIR="$WORK/$run"
    mkdir -p "$VANDREL_PROFILE_DIR"
    # A script's background job starts with SIGINT ignored, which the
    # program keeps: start it as a terminal would.
    env --default-signal=INT,HUP,TERM ${IGNORED:+--ignore-signal=$IGNORED} "$VANDREL" \
        >"$WORK/$run.log" 2>&1 &
    vandrel_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name "^Vandrel 95$") ||
        fail "$run: the window never showed"
    for _ in $(seq 100); do
        [[ $(call GetPaneText 1) == "('Fps = "* ]] && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}

open_box() {
    box=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name "^$1\$") ||
        fail "$run: no $1 box"
}

# ended_in_order [SECONDS [RUNS]]: the program ended by itself with status 0
# and counted its run (the profile's count is then RUNS, 1 unless given).
ended_in_order() {
    timeout "${1:-20}" tail -s 0.05 --pid="$vandrel_pid" -f /dev/null || fail "$run: the program did not end"
    local status=0
    wait "$vandrel_pid" || status=$?
    vandrel_pid=""
    echo "$mode: $run: exit status $status"
    ((status == 0)) || fail "$run: exit status $status; $(tail -3 "$WORK/$run.log")"
    grep -qx "Num Runs=${2:-1}" "$VANDREL_PROFILE_DIR/KORVANTH.INI" ||
        fail "$run: the run was not counted: $(cat "$VANDREL_PROFILE_DIR/KORVANTH.INI")"
}

# ask_to_end HOW SECONDS: SIGTERM (HOW "signal") or the bus's exit command
# (HOW "bus"); the program must then end in order within SECONDS, and how
# long it took is shown.
ask_to_end() {
    local started
    started=$(date +%s.%N)
    if [[ $1 == signal ]]; then
        kill -TERM "$vandrel_pid"
    else
        expect_answer 57665 "()"
    fi
    ended_in_order "$2"
    echo "$mode: $run: ended" \
        "$(awk -v start="$started" -v now="$(date +%s.%N)" 'BEGIN { printf "%.1f", now - start }')" \
        "s after the exit was asked for"
}

# choose_in_file_box NAME: opens the file box over the bus and types NAME
# into it, as a person would, then Return.
choose_in_file_box() {
    expect_answer 57601 "()"
    open_box Open
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# Ids that are not commands: below the commands' range, strings in it (the
# title, the idle text), beyond 16 bits.
not_commands=(0 5 32768 57344 57345 61700 65535 65536 4294967295)

# While a box is open, every command but exit is refused by name, ids that
# are no commands are refused as such, and many callers at once all get an
# answer; then exit closes the box and the program.
storm_while_open() {
    local id
    for id in 32784 32810 32776 57664 32785 32811 57601 57600; do
        expect_answer "$id" DialogOpen
    done
    for id in "${not_commands[@]}"; do
        expect_answer "$id" UnknownCommand
    done
    [[ $(call GetPaneText 1) == "('Fps = "* ]] || fail "$run: the frame-rate pane is not readable"
    local pids=()
    for id in 32784 57344 32783 57664 32780 5 32809 32792; do
        call PostCommand "$id" >"$WORK/$run.storm.$id" &
        pids+=($!)
    done
    wait "${pids[@]}"
    for id in 32784 57344 32783 57664 32780 5 32809 32792; do
        grep -q "org.korvanth.Vandrel.Error" "$WORK/$run.storm.$id" ||
            fail "$run: in the storm, $id answered \"$(cat "$WORK/$run.storm.$id")\""
    done
    expect_answer 57665 "()"
    ended_in_order
}

boxes() {
    local opener title
    for opener in "57664:About Vandrel 95" "32785:About KORVANTH" "32811:Quick Help" \
        "57601:Open" "F1:Quick Help"; do
        title="${opener#*:}"
        start "box-${opener%%:*}"
        if [[ "${opener%%:*}" == F1 ]]; then
            xdotool key F1
        else
            expect_answer "${opener%%:*}" "()"
        fi
        open_box "$title"
        storm_while_open
    done

    # Calls in quick succession with no box open: boxes open one after the
    # other, benchmarks and picture changes queue, strings are refused; exit
    # ends it all.
    start rapid
    local id
    for id in 57664 32810 32811 32785 57601 32784 57344 32783 32814 57345 32813; do
        call PostCommand "$id" >/dev/null
    done
    expect_answer 57665 "()"
    ended_in_order 40

    # The ten-second benchmark is answered before it runs, and an exit sent
    # while it runs ends the program after it.
    start benchmark
    SECONDS=0
    expect_answer 32784 "()"
    ((SECONDS < 5)) || fail "$run: the benchmark was answered after $SECONDS s"
    expect_answer 57665 "()"
    ended_in_order 40
}

signals() {
    local signal
    for signal in TERM INT HUP; do
        start "$signal"
        kill -"$signal" "$vandrel_pid"
        ended_in_order
    done

    # Started as nohup starts it: the hang-up stays ignored.
    IGNORED=HUP start nohup
    kill -HUP "$vandrel_pid"
    sleep 1
    kill -0 "$vandrel_pid" 2>/dev/null || fail "$run: an ignored SIGHUP ended the program"
    expect_answer 57665 "()"
    ended_in_order

    start TERM-with-box
    xdotool key F1
    open_box "Quick Help"
    kill -TERM "$vandrel_pid"
    ended_in_order

    # A program busy for ten seconds: the second signal does not wait.
    start second-signal
    expect_answer 32784 "()"
    sleep 1
    kill -TERM "$vandrel_pid"
    sleep 0.5
    kill -TERM "$vandrel_pid"
    timeout 3 tail --pid="$vandrel_pid" -f /dev/null || fail "$run: a second signal did not end it"
    local status=0
    wait "$vandrel_pid" || status=$?
    vandrel_pid=""
    echo "$mode: $run: exit status $status"
    ((status == 128 + 15)) || fail "$run: exit status $status, not ended by the signal"
}

# Ten thousand one-second benchmarks at once: a benchmark waits only while
# no other does, so all but a few are refused as busy, and the caller has all
# its answers; then, with a new flood going on, an exit from outside ends the
# program after at most the benchmark that runs.
flood() {
    local answers accepted exit_kind
    for exit_kind in signal bus; do
        start "flood-$exit_kind"
        answers=$("$BUS_FLOOD" org.korvanth.Vandrel 32783 10000)
        echo "$mode: $run: answers to 10000 benchmarks:" $answers
        accepted=$(awk '$2 == "ok" { print $1 }' <<<"$answers")
        ((${accepted:-0} >= 1 && accepted <= 30)) || fail "$run: $accepted benchmarks accepted"
        grep -q " org.korvanth.Vandrel.Error.Busy$" <<<"$answers" || fail "$run: none refused as busy"

        "$BUS_FLOOD" org.korvanth.Vandrel 32783 10000 >/dev/null 2>&1 &
        local flood_pid=$!
        sleep 2
        ask_to_end "$exit_kind" 10
        wait "$flood_pid" || true
    done
}

# The file box's own box (a name that does not exist) runs a loop of Qt's
# inside ours: a signal, and the exit command, still close both and end the
# program in order.
nested-boxes() {
    local ending
    for ending in signal bus; do
        start "nested-$ending"
        choose_in_file_box "$WORK/no-such-picture.bmp"
        for _ in $(seq 100); do
            (($(xdotool search --onlyvisible --name "^Open\$" 2>/dev/null | wc -l) >= 2)) && break
            sleep 0.1
        done
        (($(xdotool search --onlyvisible --name "^Open\$" | wc -l) >= 2)) ||
            fail "$run: the file box showed no box of its own"
        ask_to_end "$ending" 5
    done
}

# A FIFO is no picture: choosing one is refused like any file that cannot be
# read, without waiting for a writer, and the program goes on answering.
fifo() {
    start fifo
    mkfifo "$WORK/a-fifo.bmp"
    choose_in_file_box "$WORK/a-fifo.bmp"
    sleep 2
    local pane
    pane=$(timeout 5 gdbus call --session --dest org.korvanth.Vandrel         --object-path /org/korvanth/Vandrel --method org.korvanth.Vandrel.GetPaneText 1 2>&1) ||
        fail "$run: the program stopped answering after the FIFO was chosen"
    [[ $pane == "('Fps = "* ]] || fail "$run: the frame-rate pane answered \"$pane\""
    ask_to_end signal 10
}

# A second copy on the same profile: it says which bus name it took, answers
# there, and the well-known name's exit ends only the first copy. Each copy
# counts its run into what the file holds when it ends.
instances() {
    mkdir -p "$WORK/instances"
    printf "[Vandrel]\nNum Runs=10\n" >"$WORK/instances/KORVANTH.INI"
    start instances
    local first_pid=$vandrel_pid second_pid name
    env --default-signal=INT,HUP,TERM "$VANDREL" >"$WORK/instances-second.log" 2>&1 &
    second_pid=$!
    name="org.korvanth.Vandrel.instance$second_pid"
    for _ in $(seq 100); do
        grep -q "answers as $name" "$WORK/instances-second.log" && break
        sleep 0.1
    done
    grep -qx "vandrel: org.korvanth.Vandrel is taken by another copy; this one answers as $name" \
        "$WORK/instances-second.log" || fail "$run: the second copy did not name its bus name"
    local pane
    pane=$(timeout 10 gdbus call --session --dest "$name" --object-path /org/korvanth/Vandrel \
        --method org.korvanth.Vandrel.GetPaneText 1 2>&1)
    [[ $pane == "('Fps = "* ]] || fail "$run: the second copy answered \"$pane\""

    expect_answer 57665 "()"
    timeout 20 tail --pid="$first_pid" -f /dev/null || fail "$run: the first copy did not end"
    kill -0 "$second_pid" 2>/dev/null || fail "$run: the first copy's exit ended the second"
    timeout 10 gdbus call --session --dest "$name" --object-path /org/korvanth/Vandrel \
        --method org.korvanth.Vandrel.PostCommand 57665 >/dev/null || fail "$run: no exit by $name"
    local status=0
    wait "$first_pid" || status=$?
    ((status == 0)) || fail "$run: the first copy's exit status $status"
    vandrel_pid=$second_pid
    ended_in_order 20 12
}

# No component and no count yet: the advice box opens during start-up, and a
# signal then closes it and ends the program in order, the run counted, so
# that the box does not come back next time.
first-run() {
    local tree="$WORK/no-component"
    mkdir -p "$tree/bin/$LIBDIR_FROM_BINDIR"
    cp "$VANDREL" "$tree/bin/"
    cp "$PLATFORM_LIBRARY" "$tree/bin/$LIBDIR_FROM_BINDIR/"
    run=first-run
    export VANDREL_PROFILE_DIR="$WORK/$run"
    mkdir -p "$VANDREL_PROFILE_DIR"
    env --default-signal=INT,HUP,TERM "$tree/bin/vandrel" >"$WORK/$run.log" 2>&1 &
    vandrel_pid=$!
    open_box "Vandrel 95"
    local width
    width=$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    ((width < 800)) || fail "$run: the window shown first is not the advice box (${width} wide)"
    sleep 0.5
    kill -TERM "$vandrel_pid"
    ended_in_order
}

"$mode"
echo "$mode: all checks passed"
