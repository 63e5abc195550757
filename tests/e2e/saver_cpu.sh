#!/usr/bin/env bash
# A screensaver must not burn a core: the processor time of `vandrel -root`
# at its default pace on a 1024 x 768 Xvfb screen, averaged over 10 seconds
# from /proc/PID/stat, printed beside that of the window, which renders as
# fast as it can. This measures pacing, not speed, so the bounds are
# generous: under half a core, and under half of what the window takes.
# Usage: saver_cpu.sh VANDREL
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail

vandrel="$1"
source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
require_tools Xvfb openbox xdotool
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_display.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

work="$(mktemp -d)"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW QT_SCALE_FACTOR VANDREL_DISPLAY
export VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=dummy
mkdir -p "$VANDREL_PROFILE_DIR"
start_xvfb 391 440
export DISPLAY="$display"
vandrel_pid="" openbox_pid=""
stop_all() {
    for pid in $vandrel_pid $openbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT

ticks() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# The shares of one core the program and the X server used over the next 10
# seconds, in percent, as "PROGRAM SERVER": the server copies every frame
# to its screen, so it works at the program's pace.
core_shares() {
    local program server
    program=$(ticks "$vandrel_pid")
    server=$(ticks "$xvfb_pid")
    sleep 10
    local tick=$((10 * $(getconf CLK_TCK)))
    echo "$((($(ticks "$vandrel_pid") - program) * 100 / tick))" \
        "$((($(ticks "$xvfb_pid") - server) * 100 / tick))"
}

end_it() {
    kill -TERM "$vandrel_pid"
    wait "$vandrel_pid" || fail "it ended with status $?"
    vandrel_pid=""
}

"$vandrel" -root &
vandrel_pid=$!
sleep 2
read -r paced paced_server <<<"$(core_shares)"
end_it

openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 0.5
"$vandrel" &
vandrel_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name "^Vandrel 95$") ||
    fail "the window never showed"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 2
read -r unpaced unpaced_server <<<"$(core_shares)"
end_it

echo "processor time, in percent of a core: -root at its default pace $paced" \
    "(the X server $paced_server); the window, unpaced, $unpaced (the X server $unpaced_server)"
((paced < 50)) || fail "-root takes $paced% of a core"
# On a machine busy with other work neither gets a whole core, but the paced
# one still takes a small part of what the unpaced one does.
((paced * 2 < unpaced)) || fail "-root takes $paced% of a core, the window only $unpaced%"
