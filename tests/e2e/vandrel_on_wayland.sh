#!/usr/bin/env bash
# Runs the real program on Wayland: Qt's wayland platform under weston's
# headless back end, with a private runtime folder, a session bus, a fresh
# profile folder and SDL's file-writing sound driver. Keys and clicks cannot
# be injected there, so wayland_scenario.sh drives it over the session bus
# and looks at it through weston's screenshooter.
# Usage: vandrel_on_wayland.sh VANDREL SCREENSHOT_DIR
# Exits 77 (skipped) when weston, Qt's wayland platform or the bus tools are
# not installed.
set -euo pipefail

export VANDREL="$1" SHOTS="$2/wayland" MODE=wayland
source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
require_tools weston weston-screenshooter convert compare dbus-run-session gdbus
require_qt_wayland "$VANDREL"

work="$(mktemp -d)"
export WORK="$work" SOUND="$work/sound.raw"
export VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$VANDREL_PROFILE_DIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
unset DISPLAY QT_SCALE_FACTOR VANDREL_DISPLAY

# --debug lets weston-screenshooter take pictures of the output.
socket="vandrel-$$"
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --socket="$socket" --no-config --debug --log="$SHOTS/weston.log" &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
    sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || {
    echo "weston did not start"
    exit 1
}
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland

dbus-run-session -- bash "$(dirname "${BASH_SOURCE[0]}")/wayland_scenario.sh"
