#!/bin/bash
# A session recorded in the window and watched again: two games played with
# keys under --record (the first ended by ESC held, the second entered with P
# held from the story screen, as a pad player holds START, and ended by the
# close button mid-game), the recording replayed headless to the same ends,
# then shown by --watch, which prints the same end lines and ends by itself
# after about its length.
# Usage: record_watch.sh GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY" "$@"
close_window=$(readlink -f "$3")
replay_binary=$(readlink -f "$4")
recording="$work/session.txt"

readonly PASSES_PER_SECOND=60
readonly WATCH_SLACK_SECONDS=5  # start-up and the last passes' wait, on a loaded machine

step "recording a session of two games"
start_display
start_game --record "$recording"
enter_play
hold_key Right 1.0
hold_key Down 0.6
hold_key Up 0.4
hold_key Left 0.4
hold_key Escape 0.5
wait_for_title
hold_key Return 0.2
wait_for_story
xdotool keydown p
hold_key Return 0.2
sleep 0.6
xdotool keyup p
sleep 0.9
hold_key Right 0.8
hold_key Up 0.3
since=$(moment)
"$close_window" || fail "the close request could not be sent"
wait_for_end "$since" 2 || fail "the close button did not end the recording session within 2 s"
[ "$exit_code" -eq 0 ] || fail "the recording session ended with exit code $exit_code"
stop_display

mapfile -t ends < <(grep '^# end ' "$recording")
[ ${#ends[@]} -eq 2 ] || fail "the recording holds ${#ends[@]} end lines, not 2: $(cat "$recording")"
grep -qx 'game' "$recording" || fail "the recording has no line starting the second game"
[ "$(end_word "${ends[0]}" cause)" = esc ] || fail "the first game's end is not esc: ${ends[0]}"
[ "$(end_word "${ends[1]}" cause)" = quit ] || fail "the second game's end is not quit: ${ends[1]}"
grep -q '^hold [0-9]* .*RIGHT' "$recording" || fail "the recording holds no RIGHT"
[ "$(grep -x 'game' -A1 "$recording" | tail -n 1 | cut -d' ' -f1,3-)" = "hold P" ] ||
    fail "the second game does not start with P held: $(grep -x 'game' -A1 "$recording" | tail -n 1)"
step "recorded: ${ends[0]#\# end }; ${ends[1]#\# end }"

step "replaying the recording headless"
replay_headless "$replay_binary" "$recording" "$work/replay.txt"
first_frame=$(end_word "${ends[0]}" frame)
last_frame=$(end_word "${ends[1]}" frame)
event=$(grep '"event"' "$work/replay.txt")
[ "$event" = "{\"event\":\"game_over\",\"frame\":$first_frame,\"cause\":\"esc\"}" ] ||
    fail "the first game replayed to '$event', recorded as ending on frame $first_frame by esc"
expect_state_of "${ends[0]}" "$(grep "^{\"frame\":$first_frame," "$work/replay.txt")"
expect_replay_runs_to_quit "${ends[1]}" "$work/replay.txt"
step "both games replay to their ends: frames $first_frame and $last_frame, with the recorded state"

step "watching the recording"
start_display
since=$(moment)
start_game --watch "$recording"
length=$((last_frame / PASSES_PER_SECOND))
wait_for_end "$since" $((length + WATCH_SLACK_SECONDS)) || fail "watching did not end within $length + $WATCH_SLACK_SECONDS s"
[ "$exit_code" -eq 0 ] || fail "watching ended with exit code $exit_code: $(game_errors)"
[ "${end_seconds%.*}" -ge $((length * 9 / 10)) ] || fail "watching $length s of play ended after $end_seconds s"
[ "$(cat "$game_out")" = "$(grep '^# end ' "$recording")" ] ||
    fail "watching printed '$(cat "$game_out")', the recording holds '$(grep '^# end ' "$recording")'"
step "watched $last_frame passes in $end_seconds s: exit code 0"
echo "PASS"
