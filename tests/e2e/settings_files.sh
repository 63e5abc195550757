#!/usr/bin/env bash
# The real program against settings files a user (or something else) left in
# its profile folder: each run starts it on the offscreen display with a
# session bus of its own, ends it with the exit command over the bus, and
# checks what became of KORVANTH.INI and what the program said about it on
# standard error. Peak resident memory comes from GNU time; a hostile file
# may cost only a little more than an ordinary one. Two copies on one
# profile, ended together by SIGTERM, must both count their runs.
# Usage: settings_files.sh VANDREL
# Exits 77 (skipped) when dbus-run-session, gdbus, GNU time or flock is missing.
set -euo pipefail

export VANDREL="$1"
source "$(dirname "${BASH_SOURCE[0]}")/requirements.sh"
require_tools dbus-run-session gdbus /usr/bin/time cmp stat flock mkfifo

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY VANDREL_DISPLAY

# The allowance over an ordinary run's peak for the hostile files, in KiB.
readonly kExtraMemory=$((30 * 1024))

# Waits (30 s at most) until the program whose process is $1 owns its name on
# the session bus, or has ended. Called inside each run's own bus session.
wait_for_bus_name() {
    for _ in $(seq 300); do
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner org.korvanth.Vandrel 2>/dev/null |
            grep -q true && return 0
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
}
export -f wait_for_bus_name

# run_program NAME [FAILED_SAVES]: one run with the profile folder
# $work/NAME/profile; sets $peak_kib and $seconds. Fails unless the program
# ends with status 0 having told of FAILED_SAVES failed saves (none unless
# given) on standard error, which is kept in $work/NAME/errors. With
# $FILE_LIMIT_KIB set, the program may write no file larger than that, and
# a write past it fails as on a full disk rather than ending the program.
run_program() {
    local dir="$work/$1" expected="${2:-0}"
    VANDREL_PROFILE_DIR="$dir/profile" dbus-run-session -- bash -c '
        (
            if [[ -n "${FILE_LIMIT_KIB:-}" ]]; then
                ulimit -f "$FILE_LIMIT_KIB"
                trap "" XFSZ
            fi
            exec /usr/bin/time -f "%M %e" -o "$1/time" "$VANDREL" >"$1/output" 2>"$1/errors"
        ) &
        program=$!
        wait_for_bus_name "$program"
        gdbus call --session --dest org.korvanth.Vandrel --object-path /org/korvanth/Vandrel \
            --method org.korvanth.Vandrel.PostCommand 57665 >/dev/null || true
        wait "$program"
    ' run "$dir" 2>/dev/null || {
        echo "$1: the program did not end with status 0:"
        cat "$dir/output" "$dir/errors" "$dir/time"
        return 1
    }
    read -r peak_kib seconds <"$dir/time"
    echo "$1: peak ${peak_kib} KiB, ${seconds} s"
    local told
    told=$(grep -c '^vandrel: could not save ' "$dir/errors" || true)
    ((told == expected)) || {
        echo "$1: $told failed saves told of, not $expected:"
        cat "$dir/errors"
        return 1
    }
}

# told_why NAME REASON: the one failed save told of names the count, the
# file and, somewhere in its reason, REASON.
told_why() {
    local line
    line=$(grep '^vandrel: could not save ' "$work/$1/errors")
    [[ "$line" == "vandrel: could not save \"Num Runs\" in $work/$1/profile/KORVANTH.INI: "*"$2"* ]] ||
        fail "$1: told \"$line\""
}

fail() {
    echo "$1"
    exit 1
}

# No temporary file may stay beside a settings file.
no_leftovers() {
    local extra
    extra=$(find "$1" -name '*.tmp*')
    [[ -z "$extra" ]] || fail "left behind: $extra"
}

# An ordinary run first, for the memory it takes.
mkdir -p "$work/plain/profile"
run_program plain
plain_peak=$peak_kib
grep -qx "Num Runs=1" "$work/plain/profile/KORVANTH.INI" || fail "plain: not counted"

# One section header of 50,000 characters over 50,000 lines (100 KB): read
# in bounded memory, and kept whole with the run counted after it.
mkdir -p "$work/long-section/profile"
hostile="$work/long-section/profile/KORVANTH.INI"
{
    printf '['
    head -c 50000 /dev/zero | tr '\0' 'S'
    printf ']'
    head -c 50000 /dev/zero | tr '\0' '\n'
} >"$hostile"
cp "$hostile" "$work/long-section/original"
run_program long-section
((peak_kib < plain_peak + kExtraMemory)) ||
    fail "long-section: peak ${peak_kib} KiB against ${plain_peak} KiB for an ordinary run"
cmp -s -n "$(stat -c %s "$work/long-section/original")" "$work/long-section/original" "$hostile" ||
    fail "long-section: the file's own text was changed"
[[ "$(tail -n 2 "$hostile")" == $'[Vandrel]\nNum Runs=1' ]] || fail "long-section: not counted"

# Too large to be a settings file: read as defaults and left exactly as it was,
# although the run would write its count.
mkdir -p "$work/oversized/profile"
oversized="$work/oversized/profile/KORVANTH.INI"
{
    printf '[Vandrel]\nNum Runs=8\n'
    head -c 400000 /dev/zero | tr '\0' ';'
} >"$oversized"
cp "$oversized" "$work/oversized/original"
run_program oversized 1
told_why oversized "256 KiB"
((peak_kib < plain_peak + kExtraMemory)) || fail "oversized: peak ${peak_kib} KiB"
cmp -s "$work/oversized/original" "$oversized" || fail "oversized: the file was changed"

# A private file stays private, and the largest count stays where it is
# rather than wrapping back to a first run. The temporary a crash between
# write and rename would leave is cleared away, not added to.
mkdir -p "$work/private/profile"
printf '[Vandrel]\nNum Runs=2147483647\n' >"$work/private/profile/KORVANTH.INI"
printf '[Vandrel]\nNum Ru' >"$work/private/profile/KORVANTH.INI.tmp"
chmod 0600 "$work/private/profile/KORVANTH.INI"
run_program private
[[ "$(stat -c %a "$work/private/profile/KORVANTH.INI")" == 600 ]] || fail "private: mode changed"
grep -qx "Num Runs=2147483647" "$work/private/profile/KORVANTH.INI" ||
    fail "private: count $(cat "$work/private/profile/KORVANTH.INI")"

# A link to a file kept elsewhere stays a link; its target gets the count.
mkdir -p "$work/linked/profile" "$work/linked/dotfiles"
printf '; mine\n[Vandrel]\nNum Runs=9\n' >"$work/linked/dotfiles/korvanth.ini"
ln -s ../dotfiles/korvanth.ini "$work/linked/profile/KORVANTH.INI"
run_program linked
[[ -L "$work/linked/profile/KORVANTH.INI" ]] || fail "linked: the link was replaced"
[[ "$(cat "$work/linked/dotfiles/korvanth.ini")" == $'; mine\n[Vandrel]\nNum Runs=10' ]] ||
    fail "linked: target holds $(cat "$work/linked/dotfiles/korvanth.ini")"

# A temporary left by a crash that a hard-link backup then linked to a file
# of its own, beside each settings file the program writes: the backup's
# files keep what they hold, and the run is counted all the same.
mkdir -p "$work/hard-links/profile" "$work/hard-links/backup"
printf '[Vandrel]\nNum Runs=5\n' >"$work/hard-links/profile/KORVANTH.INI"
for name in KORVANTH.INI WIN.INI; do
    printf 'the backup of %s\n' "$name" >"$work/hard-links/backup/$name.bak"
    ln "$work/hard-links/backup/$name.bak" "$work/hard-links/profile/$name.tmp"
done
run_program hard-links
for name in KORVANTH.INI WIN.INI; do
    [[ "$(cat "$work/hard-links/backup/$name.bak")" == "the backup of $name" ]] ||
        fail "hard-links: the backup of $name now holds $(cat "$work/hard-links/backup/$name.bak")"
done
grep -qx "Num Runs=6" "$work/hard-links/profile/KORVANTH.INI" || fail "hard-links: not counted"

# Something of another kind left at the temporary's name: cleared away, and
# the run counted. A link's target is the user's and stays as it was.
for kind in folder fifo symlink; do
    profile="$work/stale-$kind/profile"
    mkdir -p "$profile"
    printf '[Vandrel]\nNum Runs=3\n' >"$profile/KORVANTH.INI"
    printf 'mine\n' >"$work/stale-$kind/mine"
    case "$kind" in
        folder) mkdir "$profile/KORVANTH.INI.tmp" ;;
        fifo) mkfifo "$profile/KORVANTH.INI.tmp" ;;
        symlink) ln -s ../mine "$profile/KORVANTH.INI.tmp" ;;
    esac
    run_program "stale-$kind"
    grep -qx "Num Runs=4" "$profile/KORVANTH.INI" || fail "stale-$kind: not counted"
    [[ "$(cat "$work/stale-$kind/mine")" == mine ]] || fail "stale-$kind: the link's target changed"
done

# Saves that cannot happen leave the file as it was and say so in one line:
# another program holds the temporary locked for longer than a write waits,
# or the file would pass the largest size the program may write (as on a
# full disk, the write itself fails).
mkdir -p "$work/locked/profile"
printf '[Vandrel]\nNum Runs=3\n' >"$work/locked/profile/KORVANTH.INI"
exec {held}>"$work/locked/profile/KORVANTH.INI.tmp"
flock "$held"
run_program locked 1
exec {held}>&-
told_why locked "locked"
grep -qx "Num Runs=3" "$work/locked/profile/KORVANTH.INI" || fail "locked: the file was changed"
rm "$work/locked/profile/KORVANTH.INI.tmp"

mkdir -p "$work/file-limit/profile"
limited="$work/file-limit/profile/KORVANTH.INI"
{
    printf '[Vandrel]\nNum Runs=9\n'
    head -c 8170 /dev/zero | tr '\0' ';'
    printf '\n'
} >"$limited"
cp "$limited" "$work/file-limit/original"
FILE_LIMIT_KIB=8 run_program file-limit 1
told_why file-limit "File too large"
cmp -s "$work/file-limit/original" "$limited" || fail "file-limit: the file was changed"

# Two copies of the program on one profile, each with a session bus of its
# own, ended by SIGTERM together: each adds its run to what the file holds
# as it ends, so neither count is lost.
mkdir -p "$work/two-copies/profile"
printf '[Vandrel]\nNum Runs=10\n' >"$work/two-copies/profile/KORVANTH.INI"
copies=()
for copy in 1 2; do
    VANDREL_PROFILE_DIR="$work/two-copies/profile" dbus-run-session -- bash -c '
        "$VANDREL" >"$1.output" 2>&1 &
        program=$!
        wait_for_bus_name "$program"
        echo "$program" >"$1.pid"
        wait "$program"
    ' copy "$work/two-copies/copy$copy" 2>/dev/null &
    copies+=($!)
done
for copy in 1 2; do
    for _ in $(seq 300); do
        [[ -s "$work/two-copies/copy$copy.pid" ]] && break
        sleep 0.1
    done
done
kill -TERM "$(cat "$work/two-copies/copy1.pid")" "$(cat "$work/two-copies/copy2.pid")" ||
    fail "two-copies: a copy did not start"
for copy in 1 2; do
    wait "${copies[copy - 1]}" || fail "two-copies: copy $copy: $(cat "$work/two-copies/copy$copy.output")"
done
grep -qx "Num Runs=12" "$work/two-copies/profile/KORVANTH.INI" ||
    fail "two-copies: $(grep "Num Runs" "$work/two-copies/profile/KORVANTH.INI")"
echo "two-copies: both runs counted"

no_leftovers "$work"
echo "every settings file kept"
