#!/bin/bash
# The best run's ghost in the window: with a best run in the table whose
# recording walks right and stands, a game in which the player stands still
# shows the pale outline where the replay driver puts the run's hero at that
# pass, through the player's camera; with GHOST hidden in the settings,
# nothing is there, nor with no best run. The session's recording holds the
# player's game alone.
# Usage: ghost.sh GAME_BINARY DATA_DIR REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR REPLAY_BINARY" "$@"
replay_binary=$(readlink -f "$3")
kept="$work/home/.local/share/duskdigger"
settings_folder="$work/home/.config/duskdigger"

readonly OUTLINE='#EEECE0'  # the palette's bone white, the ghost's outline
readonly SETTLED_PASS=300    # well after the run's hero stopped walking (pass 100)
readonly LEAST_OUTLINE=20    # pixels of the outline in his 32x32 box, at the fewest

best="$work/best.txt"
printf 'hold 100 RIGHT\nwait 20000\n' > "$best"
mkdir -p "$kept" "$settings_folder"
{
    echo "# Dusk Digger best runs: place ended ending day kills distance passes game recording"
    echo "1 0 gave-up 1 0 20 20100 1 $best"
} > "$kept/best-runs"

# Where the replay driver puts the run's hero, and the camera of a player who stands still.
frame_of() {
    printf '%s' "$1" > "$work/script.txt"
    (cd "$data_dir" && "$replay_binary" --no-pictures "$work/script.txt") | sed -n "${SETTLED_PASS}p"
}
run_line=$(frame_of "$(cat "$best")")
still_line=$(frame_of "wait $((SETTLED_PASS + 10))
")
ghost_x=$(($(field "$run_line" world_x) - $(field "$still_line" camera_x)))
ghost_y=$(($(field "$run_line" world_y) - $(field "$still_line" camera_y)))
player_x=$(field "$still_line" hero_x)
echo "the ghost expected at $ghost_x,$ghost_y on the screen, the player at x $player_x"
[ $((ghost_x - player_x)) -ge 32 ] || fail "the run's hero does not stand clear of the player's"

# The outline's pixels in the 32x32 box at X,Y of screenshot SHOT.
outline_pixels() {
    convert "$1" -crop "32x32+$2+$3" +repage -depth 8 txt:- | grep -ci "$OUTLINE"
}

# Into a game, standing still, well past the settled pass: a screenshot labelled LABEL.
play_and_look() {
    start_display
    start_game
    enter_play
    sleep 5  # from the first picture, past SETTLED_PASS passes
    screenshot "$1"
    stop_game
    stop_display
}

step "the ghost shown by default, where the run's hero stood"
play_and_look ghost-shown
shown=$shot
inside=$(outline_pixels "$shown" "$ghost_x" "$ghost_y")
[ "$inside" -ge "$LEAST_OUTLINE" ] || fail "only $inside outline pixels where the ghost stands ($shown)"
beside=$(outline_pixels "$shown" "$player_x" "$ghost_y")
[ "$beside" -lt "$LEAST_OUTLINE" ] || fail "the outline is over the player's hero too ($shown)"
recorded=$(ls "$kept"/sessions/* 2>/dev/null | grep -v "$best" | head -n 1)
[ -n "$recorded" ] || fail "the session was not kept"
! grep -q -e '^game$' -e RIGHT "$recorded" || fail "the ghost's run went into the session's recording: $recorded"

step "GHOST hidden: none"
echo "ghost = hidden" > "$settings_folder/settings"
play_and_look ghost-hidden
inside=$(outline_pixels "$shot" "$ghost_x" "$ghost_y")
[ "$inside" -lt "$LEAST_OUTLINE" ] || fail "$inside outline pixels where the hidden ghost would stand ($shot)"
step "no best run, GHOST at its default: none"
rm -f "$settings_folder/settings" "$kept/best-runs"
play_and_look no-best-run
inside=$(outline_pixels "$shot" "$ghost_x" "$ghost_y")
[ "$inside" -lt "$LEAST_OUTLINE" ] || fail "$inside outline pixels with no best run ($shot)"
echo "ok"
