#!/usr/bin/env bash
# Measures the program's frame rates against the ceiling of the display path,
# first on Xvfb displays of its own (with a window manager and a session
# bus), then on Qt's offscreen platform (with a session bus). Each
# configuration - the true-colour display, the emulated 256-colour display
# and "Do Not Use", each at one, one and a half and two device pixels to each
# of the window's pixels (QT_SCALE_FACTOR, on a screen as many times larger)
# - runs the program's 1-second benchmark at Normal, Doubled and Window size
# (where offered), sent over the session bus and read back from the status
# bar; then the ceiling program shows an unscaled picture of each frame's
# size, in the same device pixels, on the same display: once as a window of
# its own, and once in the middle of a maximised window, where the program's
# frame is. Each benchmark is followed at once by its two ceilings, with the
# program stopped meanwhile, so that each pair meets the same load on a
# shared machine; the tables give the median frame rates over three rounds
# and the median of each round's ratio.
# Figures from a shared machine are noisy: compare them within one run.
# Usage: compare_with_ceiling.sh VANDREL [CEILING]
#   VANDREL  the program, e.g. build/bin/vandrel
#   CEILING  the ceiling program (default: vandrel_display_ceiling beside VANDREL)
#   ROUNDS   in the environment: rounds per configuration (default 3)
#   ONLY     in the environment: measure only the configurations whose names
#            match this extended regular expression (default: all)
#   PLATFORMS in the environment: the Qt platforms to measure on (default
#            "xcb offscreen")
set -euo pipefail

readonly kService=org.korvanth.Vandrel
readonly kObject=/org/korvanth/Vandrel
readonly kBench1s=32783
readonly kNormal=32776 kDoubled=32777 kWindow=32779 kExit=57665
readonly kStartTimeout=30   # seconds for a window or the service to answer
readonly kReportSlack=30    # seconds a benchmark may overrun before it counts as lost

fail() {
    echo "compare_with_ceiling: $*" >&2
    exit 1
}

# The configurations: name, device pixels to each of the window's, the
# display the program emulates, its settings, and the sizes it offers.
readonly kConfigurations=(
    "ratio-1|1||normal doubled window"
    "ratio-1.5|1.5||normal doubled window"
    "ratio-2|2||normal doubled window"
    "palette|1|palette|normal doubled window"
    "palette-1.5|1.5|palette|normal doubled window"
    "palette-2|2|palette|normal doubled window"
    "do-not-use|1||normal doubled"
    "do-not-use-1.5|1.5||normal doubled"
    "do-not-use-2|2||normal doubled"
)
readonly kDoNotUse=$'[WinG]\nDo Not Use=1\n'

# ---------------------------------------------------------------------------
# One platform and configuration, run inside dbus-run-session by the outer
# part below. Appends one line per figure, "frames-per-second WIDTHxHEIGHT",
# to $RESULTS/$PLATFORM.$CONFIG.<size> and .<size>.ceiling.

# A method of the program's session-bus service; $1 is the method, $2 its
# argument, $3 how long to wait for the answer.
call() {
    timeout "$3" gdbus call --session --dest "$kService" --object-path "$kObject" \
        --method "$kService.$1" "$2" 2>/dev/null
}

pane_text() {
    call GetPaneText 0 "${1:-5}"
}

post() {
    call PostCommand "$1" 5 >/dev/null || fail "$PLATFORM: command $1 was not accepted"
}

# Starts the program with a fresh profile folder ($1 holds its settings, may
# be empty) and waits until its service answers; sets $pid.
start_program() {
    local settings="$1" label="$2"
    local profile
    profile="$(mktemp -d "$WORK/profile.XXXX")"
    [[ -z "$settings" ]] || printf "%s" "$settings" >"$profile/KORVANTH.INI"
    VANDREL_PROFILE_DIR="$profile" SDL_AUDIODRIVER=dummy \
        "$VANDREL" >"$WORK/$PLATFORM.$label.log" 2>&1 &
    pid=$!
    local waited=0
    until pane_text 2 >/dev/null; do
        kill -0 "$pid" 2>/dev/null ||
            fail "$PLATFORM: the program ended at start-up (log: $WORK/$PLATFORM.$label.log)"
        ((waited++ < kStartTimeout * 2)) ||
            fail "$PLATFORM: the program's session-bus service did not answer in ${kStartTimeout} s"
        sleep 0.5
    done
    if [[ "$PLATFORM" == xcb ]]; then
        window=$(timeout "$kStartTimeout" xdotool search --sync --onlyvisible --name "^Vandrel 95$" |
            head -1) || true
        [[ -n "$window" ]] || fail "$PLATFORM: the program's window did not show"
        # Keys reach only the active window.
        timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    fi
    # Let start-up settle: the first frames, activation, the tune.
    sleep 1
}

stop_program() {
    call PostCommand "$kExit" 5 >/dev/null || true
    if ! timeout 15 tail --pid="$pid" -f /dev/null; then
        echo "compare_with_ceiling: $PLATFORM: the program did not exit, stopping it" >&2
        kill "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
    pid=""
}

# Chooses a display size: keys on the X display, as a user would, and the
# session bus on the offscreen platform, where no keys can be sent.
choose_size() {
    local key="$1" command="$2"
    if [[ "$PLATFORM" == xcb ]]; then
        # A ceiling's window may have had the focus since the last key.
        timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        timeout 10 xdotool key --clearmodifiers "$key" || fail "$PLATFORM: xdotool could not send $key"
    else
        post "$command"
    fi
    sleep 0.5
}

# Runs the 1-second benchmark at the size chosen and appends its frame rate
# and frame size to the size's results.
benchmark() {
    local size="$1" pattern before report
    pattern="Rendered ([0-9]+) frames in 1 second \(([0-9]+) ms\) at ([0-9]+) x ([0-9]+)"
    before="$(pane_text || true)"
    post "$kBench1s"
    local deadline=$((SECONDS + 1 + kReportSlack))
    while :; do
        # The service answers between frames only after the run, so a call
        # made during it waits; the timeout covers the whole run.
        report="$(pane_text $((1 + kReportSlack)) || true)"
        if [[ "$report" != "$before" && "$report" =~ $pattern ]]; then
            break
        fi
        ((SECONDS < deadline)) || fail "$PLATFORM $CONFIG: no report of the benchmark ($size)"
        sleep 0.2
    done
    local frames=${BASH_REMATCH[1]} ms=${BASH_REMATCH[2]}
    echo "  $CONFIG $size: ${BASH_REMATCH[0]}"
    ((ms > 0)) || ms=1
    echo "$((frames * 1000 / ms)) ${BASH_REMATCH[3]}x${BASH_REMATCH[4]}" >>"$RESULTS/$PLATFORM.$CONFIG.$size"
}

# Shows the ceiling's picture at the size the last benchmark of $1 reported,
# as a window of its own ($2 "window") or in one ($2 "in-window").
ceiling() {
    local size="$1" place="$2" frame output
    local options=()
    [[ "$place" == window ]] || options+=(--in-window)
    frame=$(tail -n 1 "$RESULTS/$PLATFORM.$CONFIG.$size" | cut -d' ' -f2)
    output="$(timeout $((1 + kStartTimeout)) "$CEILING" --seconds 1 --width "${frame%x*}" \
        --height "${frame#*x}" "${options[@]}" 2>&1)" ||
        fail "$PLATFORM: the ceiling program failed: $output"
    [[ "$output" =~ frames\ per\ second:\ ([0-9]+) ]] ||
        fail "$PLATFORM: the ceiling program printed no frame rate: $output"
    echo "  $CONFIG $size ceiling ($place): ${BASH_REMATCH[1]} frames per second at $frame"
    echo "${BASH_REMATCH[1]} $frame" >>"$RESULTS/$PLATFORM.$CONFIG.$size.$place"
}

# Whatever this run started ends with it, also when a step fails.
stop_leftovers() {
    local p
    for p in "$pid" "$openbox_pid"; do
        if [[ -n "$p" ]]; then
            kill -CONT "$p" 2>/dev/null || true
            kill "$p" 2>/dev/null || true
            wait "$p" 2>/dev/null || true
        fi
    done
}

measure_configuration() {
    pid=""
    openbox_pid=""
    trap stop_leftovers EXIT
    if [[ "$PLATFORM" == xcb ]]; then
        openbox >/dev/null 2>&1 &
        openbox_pid=$!
        sleep 0.5
        kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start"
    fi
    echo "== $PLATFORM $CONFIG"
    local settings="" round size
    [[ "$CONFIG" != do-not-use* ]] || settings="$kDoNotUse"
    for ((round = 0; round < ROUNDS; ++round)); do
        start_program "$settings" "$CONFIG"
        for size in $SIZES; do
            case "$size" in
            normal) choose_size ctrl+n "$kNormal" ;;
            doubled) choose_size ctrl+d "$kDoubled" ;;
            window) choose_size ctrl+w "$kWindow" ;;
            esac
            benchmark "$size"
            # The program animates whenever it is idle; stopped, it leaves
            # the processor to the ceilings.
            kill -STOP "$pid"
            ceiling "$size" window
            ceiling "$size" in-window
            kill -CONT "$pid"
        done
        stop_program
    done
}

if [[ "${1:-}" == --platform ]]; then
    PLATFORM="$2"
    measure_configuration
    exit 0
fi

# ---------------------------------------------------------------------------
# The outer part: tools, the Xvfb display, both platforms, the table.

(($# >= 1)) || fail "usage: compare_with_ceiling.sh VANDREL [CEILING]"
VANDREL="$(realpath "$1")"
CEILING="$(realpath "${2:-$(dirname "$VANDREL")/vandrel_display_ceiling}")"
[[ -x "$VANDREL" ]] || fail "$VANDREL is not an executable"
[[ -x "$CEILING" ]] || fail "$CEILING is not an executable (build vandrel_display_ceiling)"
for tool in Xvfb openbox xdotool dbus-run-session gdbus timeout realpath; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done

WORK="$(mktemp -d)"
RESULTS="$WORK/results"
mkdir -p "$RESULTS"
xvfb_pid=""
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
ROUNDS="${ROUNDS:-3}"
export VANDREL CEILING WORK RESULTS ROUNDS
unset WAYLAND_DISPLAY QT_SCALE_FACTOR VANDREL_DISPLAY

# The end-to-end tests' display starter: the first free number, a lost race
# for it made good on the next.
source "$(dirname "$0")/../tests/e2e/xvfb_display.sh"

# Runs one configuration on one platform; a failure leaves its figures out
# but the others are still measured.
run_configuration() {
    local platform="$1" configuration="$2" name ratio display sizes
    IFS='|' read -r name ratio display sizes <<<"$configuration"
    local settings=(CONFIG="$name" SIZES="$sizes" QT_SCALE_FACTOR="$ratio" QT_QPA_PLATFORM="$platform")
    [[ -z "$display" ]] || settings+=(VANDREL_DISPLAY="$display")
    if [[ "$platform" == xcb ]]; then
        start_xvfb 100 199 "$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", 1024 * r, 768 * r }')"
        settings+=(DISPLAY="$display")
    fi
    env -u DISPLAY "${settings[@]}" timeout 600 dbus-run-session -- bash "$0" --platform "$platform" ||
        echo "compare_with_ceiling: $platform $name incomplete" >&2
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}

# The configurations chosen by ONLY.
chosen=()
for configuration in "${kConfigurations[@]}"; do
    [[ "${configuration%%|*}" =~ ${ONLY:-.} ]] && chosen+=("$configuration")
done
((${#chosen[@]} > 0)) || fail "no configuration matches ONLY=$ONLY"

for platform in ${PLATFORMS:-xcb offscreen}; do
    for configuration in "${chosen[@]}"; do
        run_configuration "$platform" "$configuration"
    done
done

# The median of a results file's frame rates, and the frame size.
median() {
    sort -n "$1" | awk '{ fps[NR] = $1; size = $2 } END { print fps[int((NR + 1) / 2)], size }'
}

# One ceiling's cell: its median frame rate, and the median over the rounds
# of the program's rate against the ceiling's in the same round; $4 is the
# ceiling's place.
cell() {
    local file="$RESULTS/$1.$2.$3" ceiling ratio
    if [[ ! -s "$file" || ! -s "$file.$4" ]]; then
        printf "%9s %6s" "-" "-"
        return
    fi
    read -r ceiling _ <<<"$(median "$file.$4")"
    ratio=$(paste -d' ' "$file" "$file.$4" |
        awk 'NF == 4 { print int($1 * 100 / ($3 > 0 ? $3 : 1)) }' | sort -n |
        awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')
    printf "%9s %5s%%" "$ceiling" "$ratio"
}

program_rate() {
    local file="$RESULTS/$1.$2.$3"
    if [[ -s "$file" ]]; then
        median "$file"
    else
        echo "- -"
    fi
}

for platform in ${PLATFORMS:-xcb offscreen}; do
    echo
    echo "$platform: 1-second benchmark, median of $ROUNDS rounds, frames per second; the"
    echo "ceiling as a window of its own, and in the middle of a maximised window; the"
    echo "ratios are each the median of the rounds' own ratios"
    printf "%-22s %-10s %9s   %9s %6s   %9s %6s\n" "" "frame" "program" "own" "ratio" "in win" "ratio"
    for configuration in "${chosen[@]}"; do
        IFS='|' read -r name _ _ sizes <<<"$configuration"
        for size in $sizes; do
            read -r fps frame <<<"$(program_rate "$platform" "$name" "$size")"
            printf "%-22s %-10s %9s   %s   %s\n" "$name $size" "$frame" "$fps" \
                "$(cell "$platform" "$name" "$size" window)" \
                "$(cell "$platform" "$name" "$size" in-window)"
        done
    done
done
