#!/bin/sh
# Takes the four lighting shots (living room, kitchen, baby room, garden) with the game at
# BUILD (default build/release/hearth), offscreen at 1280 x 720, into OUT (default docs/lighting).
# The kitchen, baby room and garden come from the first level's own script, cut at a place.
set -e
BUILD=${BUILD:-build/release/hearth}
OUT=${OUT:-docs/lighting}
SUFFIX=${SUFFIX:-after}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cut_at() {  # first-level script up to the end of the look after the marker, then a second to settle
    awk -v m="$1" '{print} index($0, m) {found=1} found && /^set Look 0 0/ {exit}' content/scripts/first-level.txt >"$tmp/$2.txt"
    printf 'wait 1\nquit\n' >>"$tmp/$2.txt"
}
cut_at "# look at (-4.5, 0.95, 4.55)" kitchen
cut_at "# look at (-1.6, 0.75, -4.4)" babyroom
cut_at "# look at (-2.6, 0.32, 7.6)" garden
cp docs/lighting/living-room.txt "$tmp/livingroom.txt"
for spot in livingroom kitchen babyroom garden; do
    rm -rf "$tmp/data"  # a fresh game each time
    SDL_VIDEODRIVER=offscreen "$BUILD" --screenshot "$OUT/$spot-$SUFFIX.png" --frames 20000 \
        --script "$tmp/$spot.txt" --data-dir "$tmp/data" --log-level warning
done
