#!/usr/bin/env bash
# The program on the weston display, session bus and profile that
# vandrel_on_wayland.sh prepared, driven over the session bus alone: it
# starts, animates and counts frames; its size, picture and tune change; a
# benchmark reports; the exit command ends it with status 0 and the run is
# counted. Weston's headless back end has no seat, so the window never
# becomes active there: the tunes stay paused, as on any desktop where the
# window has no focus.
set -euo pipefail

here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/screen_checks.sh"
source "$here/pointing.sh"

fail() {
    echo "$MODE: $*"
    exit 1
}

vandrel_pid=""
stop_program() {
    if [[ -n "$vandrel_pid" ]]; then
        kill "$vandrel_pid" 2>/dev/null || true
        wait "$vandrel_pid" 2>/dev/null || true
    fi
}
trap stop_program EXIT

# Weston's screenshooter writes a file named by the time into its working
# folder; each one is moved to $SHOTS/NAME.png at once.
shot() {
    local taken
    taken="$(mktemp -d "$WORK/shot.XXXXXX")"
    (cd "$taken" && weston-screenshooter >/dev/null 2>&1) || fail "no screenshot could be taken"
    convert "$taken"/wayland-screenshot-*.png -alpha off "$SHOTS/$1.png"
    rm -rf "$taken"
}

# Weston maximizes the window below its panel, so the view's free area, and
# the picture centred in it, always sit at the same places on its 1024 x 768
# output. A 200 x 200 square around the middle lies inside the picture at
# normal and doubled size alike.
centre_x=512
centre_y=434
middle_square() {
    echo "200x200+$((centre_x - 100))+$((centre_y - 100))"
}

# The colours around the picture's middle, one a line, sorted.
middle_colours() {
    convert "$SHOTS/$1.png" -crop "$(middle_square)" +repage -unique-colors -depth 8 txt:- |
        tail -n +2 | awk '{print $3}' | sort >"$SHOTS/$1.colours"
}

moved() {
    shot "$2"
    local differing
    differing=$(compare -metric AE -crop "$(middle_square)" "$SHOTS/$1.png" "$SHOTS/$2.png" \
        null: 2>&1 || true)
    ((${differing%% *} > 1000))
}

bus_answers() {
    call GetPaneText 0 >/dev/null 2>&1
}

# The grey the view clears to, in a 7 x 7 patch around X,Y of the output.
grey_at() {
    is_grey "$SHOTS/$1.png" "$2" "$3"
}

start_program() {
    "$VANDREL" >"$SHOTS/vandrel.log" 2>&1 &
    vandrel_pid=$!
    within 30 bus_answers || fail "the program never answered on the session bus"
    sleep 1
    shot start
}

first_moments() {
    grey_at start 20 "$centre_y" || fail "the backdrop left of the picture is not grey"
    grey_at start 1000 "$centre_y" || fail "the backdrop right of the picture is not grey"
    within 20 moved start start-later || fail "the picture does not move"
}

frames_counted() {
    fps=$(pane_text 1)
    [[ "$fps" =~ ^Fps\ =\ ([0-9]+)$ ]] && ((BASH_REMATCH[1] > 0))
}

frame_rate() {
    within 20 frames_counted || fail "the frame-rate pane does not count: \"$fps\""
    echo "$MODE: $fps"
}

# A 100-frame benchmark tells the size the picture is shown at.
reported_size() {
    report=$(pane_text 0)
    [[ "$report" =~ ^Rendered\ 100\ frames\ in\ .*\ at\ ([0-9]+)\ x\ ([0-9]+)$ ]] || return 1
    shown="${BASH_REMATCH[1]}x${BASH_REMATCH[2]}"
}

# size_is COMMAND EXPECTED: EXPECTED is WxH, or "large" for Window size.
size_is() {
    call PostCommand "$1" >/dev/null
    call PostCommand 32780 >/dev/null
    within 30 reported_size || fail "no benchmark report after command $1: \"$report\""
    if [[ "$2" == large ]]; then
        local w="${shown%x*}" h="${shown#*x}"
        ((w > 512 && h > 300)) || fail "Window size shows $shown"
    else
        [[ "$shown" == "$2" ]] || fail "command $1 shows $shown, not $2"
    fi
    echo "$MODE: command $1 shows $shown"
}

sizes() {
    size_is 32776 256x256
    shot size-normal
    grey_at size-normal $((centre_x + 200)) "$centre_y" ||
        fail "normal size: the backdrop is not grey beside the picture"
    size_is 32779 large
    size_is 32777 512x512
}

settled() {
    shot "$1-1"
    shot "$1-2"
    middle_colours "$1-1"
    middle_colours "$1-2"
    (($(wc -l <"$SHOTS/$1-2.colours") >= 50)) &&
        same_picture "$SHOTS/$1-1.colours" "$SHOTS/$1-2.colours"
}

other_picture() {
    settled "$2" && ! same_picture "$1" "$SHOTS/$2-2.colours"
}

same_again() {
    settled "$2" && same_picture "$1" "$SHOTS/$2-2.colours"
}

# Bitmap #2 and back to #1, each recognised by its colours.
pictures() {
    within 20 settled picture-1 || fail "no picture to start with"
    call PostCommand 32799 >/dev/null
    within 20 other_picture "$SHOTS/picture-1-2.colours" picture-2 ||
        fail "Bitmap #2 did not change the picture"
    call PostCommand 32798 >/dev/null
    within 20 same_again "$SHOTS/picture-1-2.colours" picture-1-again ||
        fail "Bitmap #1 did not bring the first picture back"
}

# Tune #2, the next tune, no sound: each command is taken, and the picture
# goes on moving after them.
tunes() {
    local id
    for id in 32805 32809 32808; do
        call PostCommand "$id" >/dev/null || fail "tune command $id was refused"
    done
    shot after-tunes
    within 20 moved after-tunes after-tunes-later || fail "the picture stopped after the tunes"
}

benchmark_reported() {
    report=$(pane_text 0)
    [[ "$report" =~ ^Rendered\ [0-9]+\ frames\ in\ 1\ second\ \([0-9]+\ ms\)\ at\ 512\ x\ 512$ ]]
}

benchmark() {
    call PostCommand 32783 >/dev/null
    within 30 benchmark_reported || fail "no benchmark report: \"$report\""
    echo "$MODE: $report"
}

exit_command() {
    call PostCommand 57665 >/dev/null
    timeout 20 tail --pid="$vandrel_pid" -f /dev/null || fail "the exit command did not end the program"
    local status=0
    wait "$vandrel_pid" || status=$?
    vandrel_pid=""
    ((status == 0)) || fail "exit status $status"
    grep -qx "Num Runs=1" "$VANDREL_PROFILE_DIR/KORVANTH.INI" || fail "the run was not counted"
}

SECONDS=0
for step in start_program first_moments frame_rate sizes pictures tunes benchmark exit_command; do
    "$step"
    echo "$MODE: $step done at $SECONDS s"
done
echo "$MODE: all checks passed"
