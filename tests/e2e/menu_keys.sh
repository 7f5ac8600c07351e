#!/bin/bash
# The table of best runs answers the menus' keys whatever is bound: with the
# game's own keys DOWN moves its ring a row down; with digging bound to S in
# the settings file DOWN still does, to the same picture, and S moves it on
# as the bound dig key. The table is a file of three runs made here, none of
# them recorded.
# Usage: menu_keys.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
settings="$work/home/.config/duskdigger/settings"
table="$work/home/.local/share/duskdigger/best-runs"

readonly TAP=0.15
readonly TABLE_HEAD=800x118+0+0  # the table screen's heading and column heads, above any run
readonly ROWS=800x400+0+110      # the rows and the ring around the chosen one

mkdir -p "$(dirname "$table")" "$(dirname "$settings")"
{
    echo "# Dusk Digger best runs: place ended ending day kills distance passes game recording"
    echo "1 1700000000 crossed 3 12 1000 9000 0 -"
    echo "2 1700000100 caught 2 5 400 5000 0 -"
    echo "3 1700000200 gave-up 1 0 100 900 0 -"
} > "$table"

tap() {
    hold_key "$1" "$TAP"
    sleep 0.3  # the frame that draws the ring's new place has reached the window
}

# Opens the table from the title; its screenshot goes to $shot.
open_table() {
    start_display
    start_game
    wait_for_title
    tap r
    wait_for_screen "$data_dir/bestruns.bmp" "$TABLE_HEAD" "$SCREEN_SECONDS" "the table of best runs"
    sleep 0.3
    screenshot "$1-table"
}

close_game() {
    stop_game
    stop_display
}

step "the game's own keys: DOWN moves the ring"
open_table own-keys
cp "$shot" "$work/first-row.ppm"
tap Down
screenshot own-keys-down
cp "$shot" "$work/second-row.ppm"
[ "$(differing_pixels "$work/first-row.ppm" "$work/second-row.ppm" "$ROWS")" -gt 0 ] ||
    fail "DOWN did not move the table's ring"
close_game

step "digging bound to S: DOWN moves the ring as before, and S moves it on"
echo "key_dig = S" > "$settings"
open_table dig-on-s
[ "$(differing_pixels "$shot" "$work/first-row.ppm" "$ROWS")" = 0 ] ||
    fail "the table opened otherwise with digging bound to S"
tap Down
screenshot dig-on-s-down
count=$(differing_pixels "$shot" "$work/second-row.ppm" "$ROWS")
[ "$count" = 0 ] || fail "with digging bound to S, DOWN left the table otherwise than with the game's own keys ($count pixels differ)"
tap s
screenshot dig-on-s-s
[ "$(differing_pixels "$shot" "$work/second-row.ppm" "$ROWS")" -gt 0 ] ||
    fail "S, bound to dig, did not move the table's ring"
close_game
step "passed"
