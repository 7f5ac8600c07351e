#!/bin/bash
# A recorded game paused for thirty seconds, watched on a desktop (openbox):
# the pause shows for about a second, the replay's paused picture to the
# pixel around the PAUSED banner with a note of the pause's length in it,
# under its words, and then the game goes on; the whole showing takes the game's length
# less the pause, and prints the recording's end line.
# Usage: watch_pause.sh GAME_BINARY DATA_DIR REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR REPLAY_BINARY" "$@"
replay_binary=$(readlink -f "$3")
recording="$work/paused.txt"
manager_pid=""

readonly PASSES_PER_SECOND=60
readonly WALK_PASSES=120         # before the pause and after it
readonly PAUSE_PASSES=1800       # thirty seconds
readonly NOTE_GEOMETRY=400x17+200+392  # under the banner's words
readonly BANNER_BOX="rectangle 200,150 599,449"
readonly NOTE_PIXELS=500         # far fewer than its letters take
readonly SLACK_SECONDS=5         # start-up and the last passes' wait, on a loaded machine

stop_manager() {
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    manager_pid=""
}
trap 'stop_manager; window_cleanup' EXIT

cat > "$recording" <<EOF
hold $WALK_PASSES RIGHT
hold 1 P
wait $PAUSE_PASSES
hold 1 P
hold $WALK_PASSES RIGHT
hold 8 ESC
EOF
game_passes=$((2 * WALK_PASSES + PAUSE_PASSES + 10))

step "the game's end and its paused picture, replayed headless"
replay_headless "$replay_binary" "$recording" "$work/replay.txt"
end_event=$(grep '"event"' "$work/replay.txt")
[ "$(field "$end_event" frame)" = "$game_passes" ] || fail "the game ended on '$end_event', not on pass $game_passes"
end_state=$(grep "^{\"frame\":$game_passes," "$work/replay.txt")
end_line="# end frame $game_passes cause esc world_x $(field "$end_state" world_x) world_y $(field "$end_state" world_y)"
end_line+=" day_number $(field "$end_state" day_number) kills $(field "$end_state" kills)"
echo "$end_line" >> "$recording"
printf 'hold %d RIGHT\ndump %s\n' $WALK_PASSES "$work/paused.bmp" > "$work/dump.txt"
(cd "$data_dir" && "$replay_binary" --no-pictures "$work/dump.txt") > /dev/null ||
    fail "the replay driver could not dump the paused picture"
convert "$work/paused.bmp" \( "$data_dir/paused.bmp" -transparent '#ff00ff' \) -geometry "$BANNER_PLACE" \
    -composite "$work/paused-frame.ppm"

# The pixels of PICTURE around the banner's place, that place black.
around_banner() {
    convert "$1" -fill black -draw "$BANNER_BOX" "$2"
}
around_banner "$work/paused.bmp" "$work/around-paused.ppm"

step "watching it on a desktop"
start_display
openbox > "$work/openbox.log" 2>&1 &
manager_pid=$!
deadline=$((SECONDS + START_SECONDS))
until xprop -root _NET_SUPPORTED > /dev/null 2>&1; do
    [ $SECONDS -le $deadline ] || fail "openbox did not start: $(cat "$work/openbox.log")"
    sleep 0.1
done
since=$(moment)
start_game --watch "$recording"
# The pause comes two seconds into the game: the first screenshot of its banner.
deadline=$((SECONDS + 2 * SLACK_SECONDS))
until screenshot pause && [ "$(banner_missing_pixels "$shot")" = 0 ]; do
    [ $SECONDS -le $deadline ] || fail "no PAUSED banner was shown ($shot)"
    own_child "$game_pid" || fail "the showing ended before its pause: $(game_errors)"
done
paused_shot=$shot
seen=$(moment)
around_banner "$paused_shot" "$work/around-shot.ppm"
[ "$(differing_pixels "$work/around-shot.ppm" "$work/around-paused.ppm" 800x600+0+0)" = 0 ] ||
    fail "the paused picture around the banner is not the replay's ($paused_shot)"
note=$(differing_pixels "$paused_shot" "$work/paused-frame.ppm" "$NOTE_GEOMETRY")
[ "$note" -gt "$NOTE_PIXELS" ] || fail "no note under the banner: $note pixels differ there ($paused_shot)"
step "the paused picture with the note beneath its banner ($note pixels)"

sleep 2
screenshot after
[ "$(banner_missing_pixels "$shot")" -gt 0 ] || fail "two seconds after the pause was first seen it still shows ($shot)"
step "the game goes on: no banner $(( ($(moment) - seen) / 1000 )) ms after it was first seen"

shown_seconds=$(((game_passes - PAUSE_PASSES) / PASSES_PER_SECOND + 1))
wait_for_end "$since" $((shown_seconds + SLACK_SECONDS)) ||
    fail "the showing of $game_passes passes, $PAUSE_PASSES of them paused, did not end within $shown_seconds + $SLACK_SECONDS s"
[ "$exit_code" -eq 0 ] || fail "the showing ended with exit code $exit_code: $(game_errors)"
[ "${end_seconds%.*}" -ge $(((game_passes - PAUSE_PASSES) / PASSES_PER_SECOND)) ] ||
    fail "the showing of $game_passes passes ended after $end_seconds s"
[ "$(cat "$game_out")" = "$end_line" ] || fail "the showing printed '$(cat "$game_out")', the recording holds '$end_line'"
[ -z "$(game_errors)" ] || fail "the program wrote on standard error: $(game_errors)"
step "$game_passes passes, $PAUSE_PASSES paused, shown in $end_seconds s: $end_line"
echo "PASS"
