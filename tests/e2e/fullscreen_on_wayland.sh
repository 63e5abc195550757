#!/usr/bin/env bash
# The full-screen presentation on Wayland, under weston's headless back end:
# the picture alone, three times enlarged in crisp blocks, centred on black
# over the whole 1024 x 768 output, panel included, and moving. Keys and
# clicks cannot be injected there, so it is ended as a desktop's logout ends
# it, with SIGTERM: status 0, the settings file as it was.
# Usage: fullscreen_on_wayland.sh VANDREL SCREENSHOT_DIR
# Exits 77 (skipped) when weston or Qt's wayland platform is not installed.
set -euo pipefail

vandrel="$1"
export SHOTS="$2/fullscreen-wayland"
source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
require_tools weston weston-screenshooter convert compare
require_qt_wayland "$vandrel"
source "$(dirname "${BASH_SOURCE[0]}")/presentation_checks.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime" VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" "$VANDREL_PROFILE_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
unset DISPLAY QT_SCALE_FACTOR VANDREL_DISPLAY
printf '[Vandrel]\nNum Runs=9\n' >"$VANDREL_PROFILE_DIR/KORVANTH.INI"
cp "$VANDREL_PROFILE_DIR/KORVANTH.INI" "$work/settings-before"

socket="vandrel-fullscreen-$$"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --socket="$socket" --no-config --debug --log="$SHOTS/weston.log" 2>"$SHOTS/weston.err" &
weston_pid=$!
vandrel_pid=""
stop_all() {
    for pid in $vandrel_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT
for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not start"
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland

# Weston's screenshooter writes a file named by the time into its working
# folder; each one is moved to $SHOTS/NAME.png at once.
shot() {
    local taken
    taken="$(mktemp -d "$work/shot.XXXXXX")"
    (cd "$taken" && weston-screenshooter >/dev/null 2>&1) || fail "no screenshot could be taken"
    convert "$taken"/wayland-screenshot-*.png -alpha off "$SHOTS/$1.png"
    rm -rf "$taken"
}

area=768x768+128+0
shows_picture() {
    shot start
    settled_full_screen start 1024 "$area"
}
moved() {
    shot later
    (($(differing start later "$area") > 1000))
}

"$vandrel" --fullscreen >"$SHOTS/vandrel.log" 2>&1 &
vandrel_pid=$!
within 30 shows_picture || fail "the picture never showed"
check_layout start 1024 768 "$area" 3
within 20 moved || fail "the picture does not move"
kill -TERM "$vandrel_pid"
timeout 5 tail --pid="$vandrel_pid" -f /dev/null || fail "SIGTERM did not end it"
status=0
wait "$vandrel_pid" || status=$?
vandrel_pid=""
((status == 0)) || fail "SIGTERM ended it with status $status"
[[ ! -s "$SHOTS/vandrel.log" ]] || fail "it wrote $(<"$SHOTS/vandrel.log")"
cmp -s "$VANDREL_PROFILE_DIR/KORVANTH.INI" "$work/settings-before" || fail "the settings file changed"
[[ $(ls -A "$VANDREL_PROFILE_DIR") == KORVANTH.INI ]] || fail "files appeared in the profile"
echo "on Wayland: the picture alone, crisp, centred on black, moving; SIGTERM ended it with status 0"
