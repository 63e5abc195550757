# Sourced by the presentation modes' end-to-end scripts: what a screenshot of
# a presentation shows. The picture, 256 x 256, is enlarged by a whole factor
# and centred on black; AREA below is its rectangle in device pixels as
# WxH+X+Y, BLOCK the device pixels to each of its pixels. Every screenshot
# stays in $SHOTS. The caller defines fail.

# The presentations must write nothing on standard error; in a sanitizer
# build the leak checker would list the suppressions it used there.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"

# Runs the command until it succeeds or SECONDS run out.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The number of colours in the part WxH+X+Y of screenshot NAME.
colours_in() {
    convert "$SHOTS/$1.png" -crop "$2" +repage -unique-colors -format '%w' info:
}

# Whether the part WxH+X+Y of screenshot NAME is black and nothing else.
all_black() {
    [[ $(convert "$SHOTS/$1.png" -crop "$2" +repage -unique-colors -depth 8 txt:- |
        tail -n +2 | awk '{print $3}') == "#000000" ]]
}

# Whether the picture in screenshot NAME is made of uniform BLOCK x BLOCK
# squares that start at its corner: sampled once a block and enlarged again,
# it comes back unchanged, where smoothing would have mixed neighbours.
crisp() {
    local name="$1" area="$2" block="$3" side pixels
    side=${area%%x*}
    pixels=$((side / block))
    convert "$SHOTS/$name.png" -crop "$area" +repage "$SHOTS/$name-picture.png"
    convert "$SHOTS/$name-picture.png" -sample "${pixels}x${pixels}!" -sample "${side}x${side}!" \
        "$SHOTS/$name-resampled.png"
    local differ
    differ=$(compare -metric AE "$SHOTS/$name-picture.png" "$SHOTS/$name-resampled.png" null: 2>&1)
    [[ "$differ" == 0* ]]
}

# The picture as a whole, in screenshot NAME of a screen WIDTH x HEIGHT:
# black beside or above and below it, many colours inside, crisp blocks.
check_layout() {
    local name="$1" width="$2" height="$3" area="$4" block="$5"
    local side x y
    side=${area%%x*}
    x=$(cut -d+ -f2 <<<"$area")
    y=$(cut -d+ -f3 <<<"$area")
    if ((x > 0)); then
        all_black "$name" "${x}x${height}+0+0" || fail "$name: not black left of the picture"
        all_black "$name" "$((width - x - side))x${height}+$((x + side))+0" ||
            fail "$name: not black right of the picture"
    fi
    if ((y > 0)); then
        all_black "$name" "${width}x${y}+0+0" || fail "$name: not black above the picture"
        all_black "$name" "${width}x$((height - y - side))+0+$((y + side))" ||
            fail "$name: not black below the picture"
    fi
    (($(colours_in "$name" "$area") >= 100)) || fail "$name: no picture at $area"
    crisp "$name" "$area" "$block" || fail "$name: the picture is not in crisp $block-pixel blocks"
}

# Whether screenshot NAME of a screen WIDTH pixels wide shows the picture at
# AREA with black beside it: the window has reached full screen, which a
# compositor or window manager may take a moment to give it.
settled_full_screen() {
    local name="$1" width="$2" area="$3" side x
    side=${area%%x*}
    x=$(cut -d+ -f2 <<<"$area")
    all_black "$name" "${x}x${side}+0+0" &&
        all_black "$name" "$((width - x - side))x${side}+$((x + side))+0" &&
        (($(colours_in "$name" "$area") >= 100))
}

# How many pixels of AREA differ between screenshots A and B.
differing() {
    local count
    count=$(compare -metric AE -crop "$3" "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1 || true)
    printf "%.0f\n" "${count%% *}"
}

# The colours of AREA in screenshot NAME, one a line, sorted, into NAME.colours.
picture_colours() {
    convert "$SHOTS/$1.png" -crop "$2" +repage -unique-colors -depth 8 txt:- |
        tail -n +2 | awk '{print $3}' | sort >"$SHOTS/$1.colours"
}

# Whether two colour lists are of the same picture: most colours shared.
same_colours() {
    local shared total
    shared=$(comm -12 "$SHOTS/$1.colours" "$SHOTS/$2.colours" | wc -l)
    total=$(wc -l <"$SHOTS/$2.colours")
    ((shared * 2 > total))
}
