#!/bin/bash
# The viewer's keys in a real window: a long game watched with --at opens
# paused on the very picture the replay driver dumps after that pass (the
# pixels above the progress bar), LEFT shows the picture of ten seconds
# before, two taps of . shorter than a frame step on two passes, a pause
# holds the picture still, and a showing with every viewer key
# pressed (played on at 16x) still prints the end line the replay reaches.
# Usage: watch_controls.sh GAME_BINARY DATA_DIR REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR REPLAY_BINARY" "$@"
replay_binary=$(readlink -f "$3")
recording="$(dirname "$(readlink -f "$0")")/long_game.txt"

readonly AT_SECONDS=60        # in the first night, which the game outlives
readonly AT_PASS=$((AT_SECONDS * 60))
readonly JUMP_PASSES=600      # LEFT: ten seconds back
readonly ABOVE_BAR=800x552+0+0
readonly SETTLE_SECONDS=1.5   # a jump and its picture on a loaded machine

# The replay driver's picture after PASSES passes of the game, as a BMP: the
# recording's lines up to that pass, then a dump.
dump_after() {
    local passes=$1 picture=$2 script="$work/dump$1.txt"
    awk -v left="$passes" '
        $1 == "wait" || $1 == "hold" { if (left <= 0) exit; n = $2 < left ? $2 : left; $2 = n; left -= n; print }
    ' "$recording" > "$script"
    echo "dump $picture" >> "$script"
    (cd "$data_dir" && "$replay_binary" --no-pictures --every 100000 "$script") > /dev/null ||
        fail "the replay driver could not dump pass $passes"
}

# The window's pixels above the bar against a dumped picture: none may differ.
expect_picture() {
    local what=$1 picture=$2 differing
    differing=$(differing_pixels "$shot" "$picture" "$ABOVE_BAR")
    [ "$differing" = 0 ] || fail "$what: $differing pixels above the bar differ from the replay's dump ($shot, $picture)"
}

step "the end the game reaches, replayed headless"
replay_headless "$replay_binary" "$recording" "$work/replay.txt"
end_event=$(grep '"event"' "$work/replay.txt")
end_frame=$(sed 's/.*"frame":\([0-9]*\).*/\1/' <<< "$end_event")
end_state=$(grep "^{\"frame\":$end_frame," "$work/replay.txt")
expected="# end frame $end_frame cause death world_x $(field "$end_state" world_x) world_y $(field "$end_state" world_y)"
expected+=" day_number $(field "$end_state" day_number) kills $(field "$end_state" kills)"
dump_after $AT_PASS "$work/at.bmp"
dump_after $((AT_PASS - JUMP_PASSES)) "$work/back.bmp"
dump_after $((AT_PASS - JUMP_PASSES + 2)) "$work/stepped.bmp"

step "--at $AT_SECONDS opens paused on the replay's picture of pass $AT_PASS"
start_display
start_game --watch "$recording" --at $AT_SECONDS
sleep "$SETTLE_SECONDS"
screenshot at
expect_picture "--at $AT_SECONDS" "$work/at.bmp"
cp "$shot" "$work/watching.ppm"
bar=$(differing_pixels "$shot" "$work/at.bmp" 800x48+0+552)
[ "$bar" -gt 1000 ] || fail "no progress bar at the bottom of the paused showing ($shot)"

step "paused, the picture stands still"
two_shots paused
[ "$(differing_pixels "$first" "$second")" = 0 ] || fail "the paused showing moved ($first, $second)"

step "LEFT shows the picture of ten seconds before"
hold_key Left 0.2
sleep "$SETTLE_SECONDS"
screenshot back
expect_picture "LEFT from --at $AT_SECONDS" "$work/back.bmp"

step "two taps of . too quick for any frame to see held step on two passes"
# Each held 10 ms and let go 10 ms: with no time between them the library
# would take the second press for the first one's auto-repeat.
xdotool key --delay 20 period period
sleep "$SETTLE_SECONDS"
screenshot stepped
expect_picture "two taps of . after LEFT" "$work/stepped.bmp"

step "every viewer key, then on at 16x to the end"
for key in period period comma Home Right Left space Down Down Up Up p p Right Left; do
    hold_key "$key" 0.15
    sleep 0.15
done
for key in Up Up Up Up; do
    hold_key "$key" 0.15
done
since=$(moment)
wait_for_end "$since" 40 || fail "the showing at 16x did not end within 40 s"
[ "$exit_code" -eq 0 ] || fail "the showing ended with exit code $exit_code: $(game_errors)"
printed=$(grep '^# end ' "$game_out")
[ "$printed" = "$expected" ] || fail "the showing printed '$printed', the replay reached '$expected'"
[ -z "$(game_errors)" ] || fail "the program wrote on standard error: $(game_errors)"
stop_display
step "the same end as replayed: $expected"
