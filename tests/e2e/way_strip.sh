#!/bin/bash
# The way to the cabin in the window: in play a strip along the score bar's
# lower edge shows the digger's mark, which moves right as he walks, and the
# cabin at its right end; with no best run there is no tick, and the next game,
# after a run given up, has a tick where that run's farthest point lies (its
# distance in the table). With "way = hidden" in the settings file the score
# bar's edge is as its picture has it.
# Usage: way_strip.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
table="$work/home/.local/share/duskdigger/best-runs"
settings="$work/home/.config/duskdigger/settings"

readonly STRIP=800x3+0+53  # the strip's rows in the picture
readonly MARK_ROW=53       # the digger's mark is cream there, the tick and the cabin's roof gold
readonly CREAM="255,244,180"
readonly GOLD="250,210,66"
readonly WAY_START=8 WAY_CABIN=785
readonly CABIN_ROOF="783 784 785 786 787"

# The columns of row MARK_ROW of the last screenshot in COLOUR, one a line.
columns_in() {
    convert "$shot" -crop "800x1+0+$MARK_ROW" +repage txt:- |
        sed -n "s/^\([0-9]*\),0:.*srgb($1).*/\1/p"
}

# The digger's mark: the middle of its three cream columns.
mark_column() {
    local columns
    mapfile -t columns < <(columns_in "$CREAM")
    [ ${#columns[@]} -eq 3 ] || fail "the strip shows ${#columns[@]} cream columns, not the digger's three: ${columns[*]}"
    echo "${columns[1]}"
}

# The gold columns apart from the cabin's roof: the best run's tick.
tick_columns() {
    columns_in "$GOLD" | grep -vxF -f <(tr ' ' '\n' <<< "$CABIN_ROOF")
}

play_and_look() {
    enter_play
    screenshot "$1"
    [ "$(columns_in "$GOLD" | grep -cxF -f <(tr ' ' '\n' <<< "$CABIN_ROOF"))" -eq 5 ] ||
        fail "no cabin's roof at the strip's right end in $shot"
}

give_up_to_title() {
    hold_key Escape 0.5
    sleep 2.5
    hold_key space 0.2
    wait_for_title
}

step "no best run: the strip with the digger's mark and the cabin, no tick"
start_display
start_game
play_and_look first-game
started=$(mark_column)
[ "$started" -le $((WAY_START + 1)) ] || fail "the digger starts at column $started, not at the way's start"
[ -z "$(tick_columns)" ] || fail "a tick with no best run, at $(tick_columns | tr '\n' ' ')"
hold_key Right 3
screenshot walked
walked=$(mark_column)
[ "$walked" -gt "$started" ] || fail "the mark did not move right as he walked: $started, then $walked"
step "the mark moved from column $started to $walked"

step "the run given up is the best run: its tick in the next game"
give_up_to_title
distance=$(awk '!/^#/ { print $6; exit }' "$table")
[ -n "$distance" ] || fail "the game given up is not in the table: $(cat "$table")"
play_and_look second-game
expected=$((WAY_START + distance * (WAY_CABIN - WAY_START) / 1000))
[ "$(tick_columns)" = "$expected" ] ||
    fail "the tick for a best run of $distance thousandths is at \"$(tick_columns | tr '\n' ' ')\", not $expected"
[ "$(mark_column)" -lt "$expected" ] || fail "the new game's mark starts at the best run's tick"
step "the best run's $distance thousandths: a tick at column $expected"
give_up_to_title
hold_key Escape 0.3
wait_for_end "$(moment)" 5 || fail "ESC on the title did not end the program"
stop_display

step "way = hidden: the score bar's edge as its picture has it"
mkdir -p "$(dirname "$settings")"
echo "way = hidden" >> "$settings"
start_display
start_game
enter_play
screenshot hidden
convert "$data_dir/score.bmp" -crop "$STRIP" +repage "$work/edge.ppm"
convert "$shot" -crop "$STRIP" +repage "$work/edge-shown.ppm"
differing=$(differing_pixels "$work/edge-shown.ppm" "$work/edge.ppm" 800x3+0+0)
[ "$differing" = 0 ] || fail "with the way hidden $differing pixels of the score bar's edge differ from its picture"
stop_display
echo "PASS"
