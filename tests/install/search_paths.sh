#!/usr/bin/env bash
# Checks the library search paths (RPATH and RUNPATH) of every ELF file under
# a folder. The loader reads an empty or relative entry against the current
# folder, so anyone who can put a file where a user starts the program could
# have their own library loaded into it; an absolute entry ties the binary to
# a folder outside its own tree. So every entry must start with $ORIGIN and
# lead to a folder inside the tree being checked.
# Usage: search_paths.sh ROOT [SKIPPED_FOLDER...]
set -uo pipefail

root=$(realpath "$1")
shift
prune=()
for skipped in "$@"; do
    prune+=(-path "$(realpath -m "$skipped")" -prune -o)
done

failed=0
with_paths=0
# One readelf for many files; the /dev/null in front makes it name each file
# even in a batch of one. Files that are not ELF are skipped with an error.
while IFS=$'\t' read -r file paths; do
    with_paths=$((with_paths + 1))
    # Split by hand: `read -a` would drop a trailing empty entry.
    entries=()
    rest="$paths"
    while :; do
        entries+=("${rest%%:*}")
        [[ "$rest" == *:* ]] || break
        rest="${rest#*:}"
    done
    for entry in "${entries[@]}"; do
        case "$entry" in
        '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*)
            below="${entry#\$ORIGIN}"
            below="${below#\$\{ORIGIN\}}"
            resolved=$(realpath -m "$(dirname "$(realpath "$file")")/$below")
            if [[ "$resolved" != "$root" && "$resolved" != "$root"/* ]]; then
                echo "FAIL: ${file#"$root"/}: '$entry' leads out of the tree, to $resolved"
                failed=1
            fi
            ;;
        *)
            echo "FAIL: ${file#"$root"/}: search path [$paths] has the entry '$entry'," \
                "which is not relative to \$ORIGIN"
            failed=1
            ;;
        esac
    done
done < <(find "$root" "${prune[@]}" -type f -print0 |
    xargs -0 -r readelf -d /dev/null 2>/dev/null |
    awk '/^File: / { file = substr($0, 7) }
         /\((RPATH|RUNPATH)\)/ { match($0, /\[.*\]$/); print file "\t" substr($0, RSTART + 1, RLENGTH - 2) }')

echo "$with_paths search paths in the ELF files under $root"
# A scan that finds nothing proves nothing: the tree always has some.
if ((with_paths == 0)); then
    echo "FAIL: no ELF file with a search path: the scan looked at the wrong tree"
    failed=1
fi
exit $failed
