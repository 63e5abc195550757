#!/usr/bin/env bash
# The full-screen presentation on an Xvfb screen, with a window manager and
# without: only the picture shows, enlarged by the largest whole factor
# (three on 1024 x 768) in crisp blocks, centred on black, and moving; with
# --cycle another picture follows; a picture file of the user's own shows as
# the built-in ones do. Each way of ending it ends it with status 0: Esc, Q,
# a click, closing it (Alt+F4 through the window manager) and SIGTERM. Each
# run goes another way to the screen: the WinG component, GDI ("Do Not
# Use"), the emulated palette display, two device pixels to each of the
# window's. The settings file is read, never written, and no run counted.
# Usage: fullscreen_under_xvfb.sh VANDREL SCREENSHOT_DIR
# Exits 77 (skipped) when Xvfb or its companions are not installed.
set -euo pipefail

vandrel="$1"
export SHOTS="$2/fullscreen"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/requirements.sh"
require_tools Xvfb openbox xdotool import convert compare
source "$here/xvfb_display.sh"
source "$here/presentation_checks.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

work="$(mktemp -d)"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY VANDREL_DISPLAY QT_SCALE_FACTOR
export SDL_AUDIODRIVER=dummy

xvfb_pid="" openbox_pid="" vandrel_pid=""
stop_all() {
    for pid in $vandrel_pid $openbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_all EXIT

# start_screen SCALE [bare]: a screen of 1024 x 768 window pixels at SCALE
# device pixels each, with its window manager unless it is to be bare.
start_screen() {
    for pid in $openbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    openbox_pid=""
    start_xvfb 241 290 "$((1024 * $1))x$((768 * $1))"
    export DISPLAY="$display"
    if [[ "${2:-}" != bare ]]; then
        openbox >/dev/null 2>&1 &
        openbox_pid=$!
        sleep 0.5
    fi
}

shot() {
    import -window root -depth 8 "$SHOTS/$1.png"
}

# The presentation's window, in $window. Searched for again and again rather
# than with xdotool's --sync: a search that meets a window the window manager
# is just taking down (the last run's) fails at once.
found_window() {
    window=$(xdotool search --onlyvisible --limit 1 --name "^Vandrel 95$" 2>/dev/null) &&
        [[ -n "$window" ]]
}

moved() {
    shot "$2"
    (($(differing "$1" "$2" "$3") > 1000))
}

# end_by WAY: ends the presentation as a user would.
end_by() {
    case "$1" in
    escape) xdotool key Escape ;;
    q) xdotool key q ;;
    click) xdotool mousemove 500 400 click 1 ;;
    close) xdotool key alt+F4 ;;
    term) kill -TERM "$vandrel_pid" ;;
    esac
}

# run NAME SCALE WAY [ENV=VALUE...]: presents, checks what the screen shows,
# and ends the presentation the way WAY says.
run() {
    local name="$1" scale="$2" way="$3"
    shift 3
    local area block=$((3 * scale))
    area="$((768 * scale))x$((768 * scale))+$((128 * scale))+0"
    env "$@" "$vandrel" --fullscreen >"$SHOTS/$name.log" 2>&1 &
    vandrel_pid=$!
    within 30 found_window || fail "$name: no window showed"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    full_screen() {
        shot "$name-1"
        settled_full_screen "$name-1" $((1024 * scale)) "$area"
    }
    within 20 full_screen || fail "$name: the picture never filled the screen"
    check_layout "$name-1" $((1024 * scale)) $((768 * scale)) "$area" "$block"
    within 20 moved "$name-1" "$name-2" "$area" || fail "$name: the picture does not move"
    end_by "$way"
    timeout 5 tail --pid="$vandrel_pid" -f /dev/null || fail "$name: $way did not end it"
    local status=0
    wait "$vandrel_pid" || status=$?
    vandrel_pid=""
    ((status == 0)) || fail "$name: ended by $way with status $status"
    [[ ! -s "$SHOTS/$name.log" ]] || fail "$name: it wrote $(<"$SHOTS/$name.log")"
    echo "$name: the picture alone, crisp at $block device pixels a pixel, moving; $way ended it"
}

profile="$work/profile"
mkdir -p "$profile"
printf '; kept as it is\n[Vandrel]\nNum Runs=41\n' >"$profile/KORVANTH.INI"
cp "$profile/KORVANTH.INI" "$work/settings-before"
gdi_profile="$work/gdi-profile"
mkdir -p "$gdi_profile"
printf '[WinG]\nDo Not Use=1\n' >"$gdi_profile/KORVANTH.INI"

SECONDS=0
# Without a window manager nothing but the program makes the window full
# screen.
start_screen 1 bare
run bare 1 term VANDREL_PROFILE_DIR="$profile"

start_screen 1
run wing 1 escape VANDREL_PROFILE_DIR="$profile"
run gdi 1 q VANDREL_PROFILE_DIR="$gdi_profile"
run palette 1 click VANDREL_PROFILE_DIR="$profile" VANDREL_DISPLAY=palette
run closed 1 close VANDREL_PROFILE_DIR="$profile"
run terminated 1 term VANDREL_PROFILE_DIR="$profile"

# Another picture after a second.
VANDREL_PROFILE_DIR="$profile" "$vandrel" --fullscreen --cycle 1 >"$SHOTS/cycle.log" 2>&1 &
vandrel_pid=$!
within 30 found_window || fail "cycle: no window showed"
sleep 0.5
shot cycle-1
picture_colours cycle-1 768x768+128+0
other_picture() {
    shot cycle-2
    picture_colours cycle-2 768x768+128+0
    ! same_colours cycle-1 cycle-2
}
within 10 other_picture || fail "cycle: the picture stayed the same"
kill -TERM "$vandrel_pid"
wait "$vandrel_pid" || fail "cycle: ended with status $?"
vandrel_pid=""
echo "cycle: another picture came"

# A picture of the user's own: red growing to the right, blue downwards, so
# that it has colours enough and none of them has green, where each
# built-in picture has plenty.
convert -size 300x200 xc:black -channel R -fx 'i/w' -channel B -fx 'j/h' +channel "$work/own.png"
VANDREL_PROFILE_DIR="$profile" "$vandrel" --fullscreen --picture "$work/own.png" \
    >"$SHOTS/own.log" 2>&1 &
vandrel_pid=$!
own_picture() {
    shot own
    settled_full_screen own 1024 768x768+128+0
}
within 20 own_picture || fail "own: the picture never filled the screen"
check_layout own 1024 768 768x768+128+0 3
green=$(convert "$SHOTS/own.png" -crop 768x768+128+0 +repage -channel G -separate \
    -format '%[fx:int(255*maxima)]' info:)
((green < 32)) || fail "own: not the file's picture (green up to $green)"
kill -TERM "$vandrel_pid"
wait "$vandrel_pid" || fail "own: ended with status $?"
vandrel_pid=""
echo "own: the file's picture, crisp and centred"

start_screen 2
run x2 2 escape VANDREL_PROFILE_DIR="$profile" QT_SCALE_FACTOR=2

cmp -s "$profile/KORVANTH.INI" "$work/settings-before" || fail "the settings file changed"
[[ $(ls -A "$profile") == KORVANTH.INI ]] || fail "files appeared in the profile: $(ls -A "$profile")"
[[ $(ls -A "$gdi_profile") == KORVANTH.INI ]] || fail "files appeared in the GDI run's profile"
echo "the settings file is as it was, and nothing else was written ($SECONDS s)"
