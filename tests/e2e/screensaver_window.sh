#!/usr/bin/env bash
# The program as a screensaver's preview draws into a window another program
# made (-window-id, here xlogo's, on an Xvfb screen): the picture fills it as
# it fills the screen, enlarged by the largest whole factor and centred on
# black, and follows the window's size; -fps puts the frame rate on it.
# SIGTERM ends it within 200 ms with status 0, and so does the window going
# away. A window id that names no window, and an XSCREENSAVER_WINDOW that is
# no id, are refused in one line with status 1.
# Usage: screensaver_window.sh VANDREL SCREENSHOT_DIR
# Exits 77 (skipped) when Xvfb, xlogo, xdotool or ImageMagick is missing.
set -euo pipefail

vandrel="$1"
export SHOTS="$2/screensaver-window"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/requirements.sh"
require_tools Xvfb xlogo xdotool import convert compare
source "$here/xvfb_display.sh"
source "$here/presentation_checks.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

work="$(mktemp -d)"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW QT_SCALE_FACTOR VANDREL_DISPLAY
export VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=dummy
mkdir -p "$VANDREL_PROFILE_DIR"

# A sanitizer build checks the whole heap for leaks after the program's own
# end, which takes its time: there the bound allows for that.
quick_end=200
if ldd "$vandrel" | grep -q libasan; then
    quick_end=1000
fi

start_xvfb 341 390
export DISPLAY="$display"
host_pid="" vandrel_pid=""
stop_all() {
    for pid in $vandrel_pid $host_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT

start_host() {
    xlogo -bw 0 -geometry 400x300+10+10 >/dev/null 2>&1 &
    host_pid=$!
    host=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^xlogo$') ||
        fail "the host window never showed"
}

# shot_host NAME: the host window's part of the screen, as NAME.png.
shot_host() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$host")"
    import -window root -depth 8 "$SHOTS/$1-screen.png"
    convert "$SHOTS/$1-screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOTS/$1.png"
}

# shows NAME WIDTH HEIGHT FACTOR: the host, WIDTH x HEIGHT, shows the picture
# FACTOR times enlarged (0: made smaller to the height), centred.
shows() {
    local side=$((256 * $4))
    shot_host "$1"
    [[ $(identify -format '%wx%h' "$SHOTS/$1.png") == "$2x$3" ]] || return 1
    (($(colours_in "$1" "${side}x${side}+$((($2 - side) / 2))+$((($3 - side) / 2))") >= 100))
}

# How long until process PID is gone, in milliseconds, at most 5 s.
time_to_end() {
    local started
    started=$(date +%s%N)
    for _ in $(seq 500); do
        [[ -e "/proc/$1" ]] || break
        sleep 0.01
    done
    echo $((($(date +%s%N) - started) / 1000000))
}

start_host
"$vandrel" -window-id "$host" -fps >"$SHOTS/vandrel.log" 2>&1 &
vandrel_pid=$!
within 20 shows small 400 300 1 || fail "the host never showed the picture"
check_layout small 400 300 256x256+72+22 1
# The frame rate, light on dark in the picture's bottom left corner: two
# colours only, where the picture has many.
(($(colours_in small 37x9+74+267) == 2)) || fail "no frame rate on the picture"
echo "in a 400 x 300 window: the picture once, centred on black, the frame rate on it"

xdotool windowsize "$host" 600 550
within 20 shows large 600 550 2 || fail "the picture did not follow the window's size"
check_layout large 600 550 512x512+44+19 2
echo "the window made 600 x 550: the picture twice as large, in crisp blocks"

kill -TERM "$vandrel_pid"
elapsed=$(time_to_end "$vandrel_pid")
status=0
wait "$vandrel_pid" || status=$?
vandrel_pid=""
echo "SIGTERM: gone after $elapsed ms, status $status"
((status == 0)) || fail "SIGTERM ended it with status $status"
((elapsed <= quick_end)) || fail "SIGTERM took $elapsed ms to end it"
[[ ! -s "$SHOTS/vandrel.log" ]] || fail "it wrote $(<"$SHOTS/vandrel.log")"

# The host goes away (a settings dialog closed): the picture ends with it.
"$vandrel" -window-id "$host" >"$SHOTS/vandrel-host-gone.log" 2>&1 &
vandrel_pid=$!
within 20 shows again 600 550 2 || fail "the picture did not show again"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true
host_pid=""
elapsed=$(time_to_end "$vandrel_pid")
status=0
wait "$vandrel_pid" || status=$?
vandrel_pid=""
((elapsed < 5000 && status == 0)) || fail "with its window gone: $elapsed ms, status $status"
[[ ! -s "$SHOTS/vandrel-host-gone.log" ]] || fail "it wrote $(<"$SHOTS/vandrel-host-gone.log")"
echo "its window gone: it ended after $elapsed ms with status 0"

# refused ENV... -- ARGS...: status 1 and one line saying what is wrong.
refused() {
    local environment=()
    while [[ "$1" != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    local err status=0
    err=$(env "${environment[@]}" "$vandrel" "$@" 2>&1 >/dev/null) || status=$?
    [[ $status == 1 && $(printf '%s\n' "$err" | wc -l) == 1 && "$err" == "vandrel: "* ]] ||
        fail "$*: status $status, stderr '$err'"
    echo "$*: $err"
}
refused -- -window-id 0x7ffffff0
refused XSCREENSAVER_WINDOW=nonsense -- -root
