# Sourced by scenario.sh: what the screen shows, read from screenshots of the
# whole Xvfb screen, 1024 x 768 in the window's own pixels; with $SCALE
# device pixels to each of those (QT_SCALE_FACTOR), the screen is that many
# times larger and every place on it scales alike. The main window is
# maximized there, so the free area between its toolbar and status bar, and
# the picture centred in it, always sit at the same places. Every screenshot
# is kept in $SHOTS, the last one of a failed wait included.

SCALE="${SCALE:-1}"

# A length or place in the window's pixels, in device pixels.
dev() {
    echo $(($1 * SCALE))
}

# The geometry WxH+X+Y of a rectangle given in the window's pixels.
dev_area() {
    echo "$(dev "$1")x$(dev "$2")+$(dev "$3")+$(dev "$4")"
}

free_area=$(dev_area 1024 640 0 90)

# The picture at each size, two pixels in from its edges: a frame the view
# draws around it would not count as picture.
picture_rect() {
    case "$1" in
    normal) dev_area 252 252 386 288 ;;
    doubled) dev_area 508 508 258 160 ;;
    window) echo "$free_area" ;;
    esac
}

shot() {
    import -window root "$SHOTS/$1.png"
}

# Whether a 7 x 7 patch around X,Y is all the backdrop's grey: a single grey
# pixel could be the picture's own.
is_grey() {
    local x=$(($(dev "$2") - 3)) y=$(($(dev "$3") - 3))
    [[ $(convert "$1" -crop "7x7+$x+$y" +repage -unique-colors \
        -format '%w %[fx:int(255*p{0,0}.r)],%[fx:int(255*p{0,0}.g)],%[fx:int(255*p{0,0}.b)]' \
        info:) == "1 192,192,192" ]]
}

# The size the picture shows at, from three samples: inside a 256 picture,
# inside a 512 one only, and on the backdrop beside it.
size_on_screen() {
    if ! is_grey "$1" 20 700; then
        echo window
    elif ! is_grey "$1" 712 600; then
        echo doubled
    elif ! is_grey "$1" 552 440; then
        echo normal
    else
        echo none
    fi
}

# The middle of the picture, well inside it at any size: with more than one
# device pixel to the window's pixel, the window's frame and bars are not
# scaled alike, and the picture sits a few device pixels off its place.
picture_middle() {
    dev_area 96 96 464 366
}

# Whether the middle of the picture in screenshot NAME is made of uniform
# square blocks of BLOCK device pixels, as crisp enlargement gives: shrunk by
# sampling one pixel of each block and enlarged again the same way, it comes
# back unchanged, where smoothing would have mixed neighbouring colours. The
# blocks start where the picture does, which is not known to the device
# pixel here, so each way the blocks may lie is tried.
uniform_blocks() {
    local name="$1" block="$2" percent x y width height
    percent=$((100 * block))
    convert "$SHOTS/$name.png" -crop "$(picture_middle)" +repage "$SHOTS/$name-picture.png"
    read -r width height <<<"$(identify -format '%w %h' "$SHOTS/$name-picture.png")"
    width=$(((width - block) / block * block))
    height=$(((height - block) / block * block))
    for ((y = 0; y < block; ++y)); do
        for ((x = 0; x < block; ++x)); do
            convert "$SHOTS/$name-picture.png" -crop "${width}x${height}+$x+$y" +repage \
                "$SHOTS/$name-blocks.png"
            convert "$SHOTS/$name-blocks.png" -sample "$((10000 / percent))%" \
                -sample "$percent%" "$SHOTS/$name-resampled.png"
            [[ $(compare -metric AE "$SHOTS/$name-blocks.png" "$SHOTS/$name-resampled.png" \
                null: 2>&1) == 0* ]] && return 0
        done
    done
    return 1
}

# Runs the command until it succeeds or SECONDS run out: a loaded machine
# may take its time, and the waiting ends as soon as the change shows.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

shows_size() {
    shot "$2"
    seen=$(size_on_screen "$SHOTS/$2.png")
    [[ "$seen" == "$1" ]]
}

# await_size SIZE NAME: waits until the picture shows at SIZE.
await_size() {
    within 20 shows_size "$1" "$2" || fail "$2: the picture shows $seen, not $1"
}

# keeps_size SIZE NAME: a command that must change nothing has had time to.
keeps_size() {
    sleep 1
    shows_size "$1" "$2" || fail "$2: the picture shows $seen, not $1 as before"
}

# How many pixels of the free area differ between two screenshots.
differing_pixels() {
    local count
    count=$(compare -metric AE -crop "$free_area" "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1 || true)
    # Counts of a million and more come as 1.00298e+06.
    printf "%.0f\n" "${count%% *}"
}

moved_since() {
    shot "$2"
    (($(differing_pixels "$1" "$2") > 1000))
}

# await_motion NAME: the picture moves, seen in two screenshots NAME-1, NAME-2.
await_motion() {
    shot "$1-1"
    within 20 moved_since "$1-1" "$1-2" || fail "$1: the picture does not move"
}

# The colours of the picture in a screenshot, one a line, sorted. Each
# picture has its own palette and the wave only moves its pixels about, so
# this tells the pictures apart however the wave stands.
picture_colours() {
    convert "$SHOTS/$1.png" -crop "$(picture_rect "$2")" +repage -unique-colors -depth 8 txt:- |
        tail -n +2 | awk '{print $3}' | sort >"$SHOTS/$1.colours"
}

# Whether the picture in screenshot B is the one whose colours are in A:
# most of B's colours are A's too.
same_picture() {
    local shared total
    shared=$(comm -12 "$1" "$2" | wc -l)
    total=$(wc -l <"$2")
    ((shared * 2 > total))
}

# A whole picture, not the grey the view clears to while it changes, seen
# the same in two screenshots in a row.
settled_picture() {
    shot "$1-1"
    shot "$1-2"
    picture_colours "$1-1" "$2"
    picture_colours "$1-2" "$2"
    (($(wc -l <"$SHOTS/$1-2.colours") >= 100)) &&
        same_picture "$SHOTS/$1-1.colours" "$SHOTS/$1-2.colours"
}

shows_other_picture() {
    settled_picture "$2" "$3" && ! same_picture "$1" "$SHOTS/$2-2.colours"
}

shows_same_picture() {
    settled_picture "$2" "$3" && same_picture "$1" "$SHOTS/$2-2.colours"
}

# await_other_picture COLOURS NAME SIZE: the picture is no longer the one
# whose colours are in COLOURS; the new one's are left in $SHOTS/NAME-2.colours.
await_other_picture() {
    within 20 shows_other_picture "$1" "$2" "$3" || fail "$2: the picture did not change"
}

# await_same_picture COLOURS NAME SIZE: the picture is the one whose colours
# are in COLOURS.
await_same_picture() {
    within 20 shows_same_picture "$1" "$2" "$3" || fail "$2: not the expected picture"
}
