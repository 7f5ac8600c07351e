#!/bin/bash
# The split at dawn in the window: a game cut off late in its first night is
# continued with the best run beside it (the same long game, so the two stand
# level); as the night ends, a line of words stands under the morning banner
# for two seconds, and with GHOST hidden the same moment shows none.
# Usage: ghost_split.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
long_game="$(dirname "$(readlink -f "$0")")/long_game.txt"
kept="$work/home/.local/share/duskdigger"
settings_folder="$work/home/.config/duskdigger"

readonly CUT_OFF_PASSES=4000      # the long game's first dawn comes at pass 4064
readonly AFTER_P_SECONDS=2        # dawn a second after P plays on, the split two seconds long
readonly SPLIT_GEOMETRY=800x24+0+398  # under the morning banner
readonly LEAST_SPLIT_PIXELS=100   # lettering, at the fewest

# The recordings' first line, as this build writes it.
versions=$("$game_binary" --version | sed -n 's/^recordings: format \([0-9]*\), rules \([0-9]*\)$/\1 \2/p')
[ -n "$versions" ] || fail "--version names no recordings' versions"
read -r format rules <<< "$versions"
mkdir -p "$kept/sessions" "$settings_folder"
best="$kept/best.txt"
{ echo "# duskdigger recording $format rules $rules"; cat "$long_game"; } > "$best"

# A fresh folder with the best run in its table and the long game cut off
# late in its first night, then C and P on the title: a screenshot labelled
# LABEL of the moment a second after dawn.
continue_to_dawn() {
    rm -f "$kept"/sessions/*
    echo "1 0 gave-up 2 0 100 72000 1 $best" > "$kept/best-runs.tmp"
    { echo "# Dusk Digger best runs: place ended ending day kills distance passes game recording"
      cat "$kept/best-runs.tmp"; } > "$kept/best-runs"
    rm -f "$kept/best-runs.tmp"
    {
        echo "# duskdigger recording $format rules $rules"
        awk -v most=$CUT_OFF_PASSES '$1 == "hold" || $1 == "wait" {
            if (n + $2 >= most) { $2 = most - n; print; exit } n += $2; print }' "$long_game"
    } > "$kept/sessions/session-20000101-000000-1.txt"
    start_display
    start_game
    wait_for_title
    sleep 0.5
    hold_key c 0.2
    local deadline=$((SECONDS + 5)) missing=x
    until [ "$missing" = 0 ]; do
        [ $SECONDS -le $deadline ] || fail "no paused game 5 s after C"
        sleep 0.2
        screenshot "paused-$1"
        missing=$(banner_missing_pixels "$shot")
    done
    hold_key p 0.2
    sleep "$AFTER_P_SECONDS"
    screenshot "$1"
    stop_game
    stop_display
}

step "the ghost shown: a split under the morning banner"
continue_to_dawn split-shown
shown=$shot
step "GHOST hidden: none"
echo "ghost = hidden" > "$settings_folder/settings"
continue_to_dawn split-hidden
hidden=$shot
split=$(differing_pixels "$shown" "$hidden" "$SPLIT_GEOMETRY")
[ "$split" -ge "$LEAST_SPLIT_PIXELS" ] || fail "only $split pixels of a split under the banner ($shown, $hidden)"
step "the split: $split pixels under the banner"
echo "PASS"
