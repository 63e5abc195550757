#!/usr/bin/env bash
# Profiles the real program while it runs its 10-second benchmark at one
# display size, as a user would meet it: a 1024 x 768 Xvfb display with a
# window manager and a session bus of its own, the size chosen with its key,
# the benchmark started over the bus. perf samples the program's threads (not
# the X server) and prints the functions that took the most time, and the
# frames per second the benchmark reported.
# Usage: profile_frame.sh VANDREL [normal|doubled|window]
#   VANDREL   the program, e.g. build/bin/vandrel
#   FREQUENCY in the environment: samples a second (default 2000)
#   DISPLAY_MODEL in the environment: "palette" for the emulated 256-colour
#             display (default: true colour)
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    (($# >= 1)) || { echo "usage: profile_frame.sh VANDREL [normal|doubled|window]" >&2; exit 2; }
    for tool in perf Xvfb openbox xdotool gdbus dbus-run-session; do
        command -v "$tool" >/dev/null || { echo "profile_frame: $tool is not installed" >&2; exit 1; }
    done
    source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xvfb_display.sh"
    start_xvfb 150 190
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
    status=0
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" \
        dbus-run-session -- "${BASH_SOURCE[0]}" --inside "$(realpath "$1")" "${2:-doubled}" ||
        status=$?
    exit "$status"
fi

readonly vandrel=$2 size=$3
readonly service=org.korvanth.Vandrel object=/org/korvanth/Vandrel
readonly bench10s=32784
case "$size" in
normal) key=ctrl+n ;;
doubled) key=ctrl+d ;;
window) key=ctrl+w ;;
*) echo "profile_frame: no display size $size" >&2; exit 2 ;;
esac
work=$(mktemp -d)
call() {
    timeout "$3" gdbus call --session --dest "$service" --object-path "$object" \
        --method "$service.$1" "$2" 2>/dev/null
}
cleanup() {
    call PostCommand 57665 5 >/dev/null 2>&1 || true
    kill "$openbox_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
openbox >/dev/null 2>&1 &
openbox_pid=$!
trap cleanup EXIT
sleep 0.5

profile=$work/profile
mkdir "$profile"
env VANDREL_PROFILE_DIR="$profile" SDL_AUDIODRIVER=dummy \
    ${DISPLAY_MODEL:+VANDREL_DISPLAY="$DISPLAY_MODEL"} "$vandrel" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vandrel 95$" | head -1)
[[ -n "$window" ]] || { echo "profile_frame: no window" >&2; exit 1; }
until call GetPaneText 0 5 >/dev/null; do sleep 0.5; done
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers "$key"
sleep 1
before=$(call GetPaneText 0 5)
call PostCommand "$bench10s" 5 >/dev/null
# The benchmark's first second is left out: the sizes settle, caches warm.
sleep 1
perf record -q -F "${FREQUENCY:-2000}" -g -p "$pid" -o "$work/perf.data" -- sleep 8 >/dev/null 2>&1
report=""
for _ in $(seq 60); do
    report=$(call GetPaneText 0 30 || true)
    [[ "$report" != "$before" && "$report" == *Rendered* ]] && break
    sleep 0.5
done
echo "benchmark: $report"
perf report -i "$work/perf.data" --stdio --no-children --sort dso,sym -g none --percent-limit 0.5 2>/dev/null |
    grep -v '^#' | grep -v '^$' | head -40
