#!/usr/bin/env bash
# On an 8-bit X display, which Qt connects to but cannot draw on, the program
# says so in one line on standard error and fails before it shows a window,
# rather than running on black with a warning for every paint.
# Usage: eight_bit_display.sh VANDREL
# Exits 77 (skipped) when Xvfb is not installed.
set -uo pipefail

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: Xvfb is not installed"
    exit 77
fi
work="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_display.sh"
start_xvfb 261 300 1024x768 8
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -m 700 "$work/runtime" "$work/profile"
# A program that does not end by itself is stopped after this long; a few
# seconds of the old behaviour wrote megabytes.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VANDREL_DISPLAY DISPLAY="$display" \
    XDG_RUNTIME_DIR="$work/runtime" VANDREL_PROFILE_DIR="$work/profile" SDL_AUDIODRIVER=dummy \
    timeout 20 "$1" >/dev/null 2>"$work/stderr"
status=$?
echo "status $status, $(wc -c <"$work/stderr") bytes on standard error:"
head -c 2000 "$work/stderr"
if ((status == 0 || status > 125)); then
    echo "expected a plain failure status"
    exit 1
fi
if [[ $(wc -l <"$work/stderr") -ne 1 ]] ||
    ! grep -q '^vandrel: cannot open the display: .*8 bits' "$work/stderr"; then
    echo "expected one line about the 8-bit display"
    exit 1
fi
if [[ -e "$work/profile/KORVANTH.INI" ]]; then
    echo "a run that never started was counted"
    exit 1
fi
