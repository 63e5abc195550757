#!/usr/bin/env bash
# A WinG-compatible component cut short (an interrupted install, a full disk)
# must count as missing: the program falls back to GDI, runs and ends in
# order, leaving the profiling message in WIN.INI as a failed load does. The
# intact component, in the same copied tree, shows the difference: the
# message is emptied once it loads.
# Usage: damaged_component.sh VANDREL PLATFORM_LIBRARY COMPONENT LIBDIR_FROM_BINDIR
set -uo pipefail

vandrel=$1 platform=$2 component=$3 libdir=$4
source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
require_tools dbus-run-session gdbus

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
message="KORVANTH is profiling your video for optimal performance!"
failed=0

# Starts the copied program offscreen on a private session bus, waits for its
# service, asks it to exit as the menu's Exit does, and prints its status.
cat >"$work/session.sh" <<'SESSION'
"$1" >"$2" 2>&1 &
pid=$!
for _ in $(seq 150); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.korvanth.Vandrel 2>/dev/null |
        grep -q true && break
    sleep 0.1
done
gdbus call --session --dest org.korvanth.Vandrel --object-path /org/korvanth/Vandrel \
    --method org.korvanth.Vandrel.PostCommand 57665 >/dev/null
wait "$pid"
echo $?
SESSION

for cut in intact 4096 20000; do
    tree=$work/$cut
    mkdir -p "$tree/bin" "$tree/bin/$libdir"
    cp "$vandrel" "$tree/bin/"
    cp "$platform" "$component" "$tree/bin/$libdir/"
    copy=$tree/bin/$libdir/$(basename "$component")
    [[ $cut == intact ]] || truncate -s "$cut" "$copy"
    profile=$tree/profile
    mkdir -p "$profile"
    # Not a first run: that would open the advice box about WinG.
    printf "[Vandrel]\nNum Runs=1\n" >"$profile/KORVANTH.INI"

    status=$(VANDREL_PROFILE_DIR=$profile QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        timeout 60 dbus-run-session -- bash "$work/session.sh" "$tree/bin/vandrel" "$tree/log" \
        2>/dev/null | tail -n 1)
    left=$(sed -n 's/^ProfileMessage=//p' "$profile/WIN.INI" 2>/dev/null)
    runs=$(sed -n 's/^Num Runs=//p' "$profile/KORVANTH.INI")
    echo "$cut component: status ${status:-none}, ProfileMessage '$left', Num Runs $runs"
    [[ $cut == intact ]] && expected="" || expected=$message
    if [[ $status != 0 || $left != "$expected" || $runs != 2 ]]; then
        echo "FAIL: with the $cut component, expected status 0, ProfileMessage '$expected'" \
            "and Num Runs 2"
        cat "$tree/log"
        failed=1
    fi
done
exit $failed
