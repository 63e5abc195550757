#!/usr/bin/env bash
# Starts the program that debian_package.sh unpacked the way a desktop does,
# from its desktop entry (gio launch), on an Xvfb display with a window
# manager, checks that the window is the packaged program's, and ends it with
# Ctrl+X.
# Usage: desktop_entry_launch.sh WORK_DIR (debian_package.sh's)
# Exits 77 (skipped) when the display tools are not installed.
set -euo pipefail

work=$1
app=org.korvanth.Vandrel
for tool in gio Xvfb openbox xdotool dbus-run-session; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
fail() {
    echo "FAIL: $*"
    exit 1
}

root=$work/root
entry=$root/usr/share/applications/$app.desktop
[[ -f "$entry" ]] || fail "no unpacked package in $work"

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xvfb_display.sh"
start_xvfb 191 240
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT

# The desktop finds the program on the PATH, as it would in /usr/bin.
export DISPLAY="$display" ENTRY="$entry" PATH="$root/usr/bin:$PATH"
export VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=dummy
rm -rf "$VANDREL_PROFILE_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
dbus-run-session -- bash -euo pipefail -c '
    openbox >/dev/null 2>&1 &
    trap "kill $! 2>/dev/null || true" EXIT
    sleep 0.5
    gio launch "$ENTRY"
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Vandrel 95$" | head -1)
    [[ -n "$window" ]] || { echo "FAIL: the desktop entry started no window"; exit 1; }
    pid=$(xdotool getwindowpid "$window")
    program=$(readlink "/proc/$pid/exe")
    echo "running: $program"
    [[ "$program" == "$(realpath "$(dirname "$ENTRY")/../../bin/vandrel")" ]] ||
        { echo "FAIL: the window belongs to $program, not the packaged program"; exit 1; }
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 1
    xdotool key --clearmodifiers ctrl+x
    timeout 15 tail --pid="$pid" -f /dev/null || { echo "FAIL: Ctrl+X did not end it"; exit 1; }
'
grep -qx "Num Runs=1" "$VANDREL_PROFILE_DIR/KORVANTH.INI" || fail "the run did not end normally"
echo "the packaged program started from its desktop entry and ended normally"
