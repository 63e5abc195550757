#!/usr/bin/env bash
# The program as a hack of the real xscreensaver, on an Xvfb screen of its
# own: listed in ~/.xscreensaver as `vandrel --root`, it is started by
# `xscreensaver-command -activate` and puts the moving picture on the whole
# screen (three times enlarged in crisp blocks, centred on black), plays no
# tune, and is gone within five seconds of `xscreensaver-command -deactivate`,
# with nothing of it left running. The settings file stays as it was.
# xscreensaver starts no hack as root: run as root, the test runs it as the
# unprivileged user vandrel-saver, made when missing.
# Usage: xscreensaver_hack.sh VANDREL SCREENSHOT_DIR
# Exits 77 (skipped) when xscreensaver, Xvfb or ImageMagick is missing.
set -euo pipefail

vandrel="$1"
export SHOTS="$2/xscreensaver"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/requirements.sh"
require_tools Xvfb xscreensaver xscreensaver-command import convert compare
source "$here/xvfb_display.sh"
source "$here/presentation_checks.sh"

fail() {
    echo "FAIL: $*"
    exit 1
}

saver_user=vandrel-saver
as_saver=()
if ((EUID == 0)); then
    if ! id "$saver_user" >/dev/null 2>&1; then
        useradd --system --no-create-home --shell /usr/sbin/nologin "$saver_user" ||
            fail "cannot make the user $saver_user"
    fi
    as_saver=(runuser -u "$saver_user" --)
else
    saver_user=$(id -un)
fi

work="$(mktemp -d)"
chmod 755 "$work"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
home="$work/home" profile="$work/profile"
mkdir -p "$home" "$profile"
printf '[Vandrel]\nNum Runs=3\n' >"$profile/KORVANTH.INI"
cp "$profile/KORVANTH.INI" "$work/settings-before"
cat >"$home/.xscreensaver" <<CONFIG
mode: one
selected: 0
lock: False
fade: False
unfade: False
splash: False
timeout: 1:00:00
programs: $vandrel --root \\n
CONFIG
# The hack's sound would go to this file, were any tune played.
sound="$work/sound.raw"
if ((EUID == 0)); then
    chown -R "$saver_user" "$home" "$profile"
    chmod 777 "$work"
fi
"${as_saver[@]}" test -x "$vandrel" || fail "$saver_user cannot run $vandrel"

start_xvfb 291 340
xscreensaver_pid=""
stop_all() {
    if [[ -n "$xscreensaver_pid" ]]; then
        saver xscreensaver-command -exit >/dev/null 2>&1 || true
        kill "$xscreensaver_pid" 2>/dev/null || true
        wait "$xscreensaver_pid" 2>/dev/null || true
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop_all EXIT

# saver COMMAND...: runs it as the saver's user, in the saver's environment.
saver() {
    "${as_saver[@]}" env -i HOME="$home" DISPLAY="$display" PATH=/usr/bin:/bin \
        VANDREL_PROFILE_DIR="$profile" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound" "$@"
}

shot() {
    DISPLAY="$display" import -window root -depth 8 "$SHOTS/$1.png"
}

# The hack's process: the saver user's one running this program.
hack_pid() {
    pgrep -u "$saver_user" -f "^$vandrel --root" | head -1
}

start_xscreensaver() {
    saver xscreensaver -no-splash >>"$SHOTS/xscreensaver.log" 2>&1 &
    xscreensaver_pid=$!
}
xscreensaver_answers() {
    saver xscreensaver-command -version >/dev/null 2>&1
}
# About one start in ten here, xscreensaver 6.06 neither answers nor says a
# word, before any hack has run: then it is started once more.
start_xscreensaver
if ! within 10 xscreensaver_answers; then
    echo "xscreensaver did not answer in 10 s; starting it again"
    kill "$xscreensaver_pid" 2>/dev/null || true
    wait "$xscreensaver_pid" 2>/dev/null || true
    start_xscreensaver
    within 20 xscreensaver_answers || fail "xscreensaver did not start: $(<"$SHOTS/xscreensaver.log")"
fi
saver xscreensaver-command -activate >/dev/null
within 20 hack_pid >/dev/null || fail "xscreensaver started no hack: $(<"$SHOTS/xscreensaver.log")"
pid=$(hack_pid)

area=768x768+128+0
shows_picture() {
    shot active-1
    settled_full_screen active-1 1024 "$area"
}
moved() {
    shot active-2
    (($(differing active-1 active-2 "$area") > 1000))
}
within 20 shows_picture || fail "the screen never showed the picture"
check_layout active-1 1024 768 "$area" 3
within 20 moved || fail "the picture does not move"
echo "activated: the picture alone on the whole screen, crisp, moving"

started=$(date +%s%N)
saver xscreensaver-command -deactivate >/dev/null
gone() {
    [[ ! -e "/proc/$pid" ]]
}
# Five seconds, not less: from -deactivate to the end of a hack that is only
# `sleep`, xscreensaver itself took 1.6 to 1.9 s here, and 1.1 to 2.1 s to
# this program's. The program's own end on the SIGTERM it is sent is held to
# 200 ms by screensaver_window.sh.
within 5 gone || fail "the hack still runs 5 s after -deactivate"
elapsed=$((($(date +%s%N) - started) / 1000000))
echo "deactivated: the hack was gone after $elapsed ms"
left=$(pgrep -u "$saver_user" -f "$vandrel" || true)
[[ -z "$left" ]] || fail "processes of the hack are left: $left"

[[ ! -e "$sound" ]] || fail "the hack played sound"
cmp -s "$profile/KORVANTH.INI" "$work/settings-before" || fail "the settings file changed"
[[ $(ls -A "$profile") == KORVANTH.INI ]] || fail "files appeared in the profile"
echo "no tune played, and the settings file is as it was"
