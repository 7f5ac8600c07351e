#!/bin/bash
# A recorded game whose X server dies (SIGKILL, or SIGTERM on every third
# trial) while RIGHT is held: in every trial the program ends with code 1 and
# the lost display's line, and the recording still ends with the game's "quit"
# line, to which the recording replays headless. Which of the program's threads
# notices the loss first is a race: the trials give both their chances.
# Usage: lost_display_recording.sh GAME_BINARY DATA_DIR REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR REPLAY_BINARY" "$@"
replay_binary=$(readlink -f "$3")

readonly LOST_MESSAGE="duskdigger: lost the connection to the display"
readonly TRIALS=10

for ((n = 1; n <= TRIALS; n++)); do
    signal=KILL
    ((n % 3)) || signal=TERM
    what="trial $n of $TRIALS (the X server killed by SIG$signal in a recorded game)"
    recording="$work/rec$n.txt"
    start_display
    start_game --record "$recording"
    enter_play
    xdotool keydown Right
    sleep 0.5
    since=$(moment)
    kill -"$signal" "$xvfb_pid"
    wait_for_end "$since" 2 || fail "$what: the program still runs after 2 s"
    # Xvfb sent SIGTERM was seen to go on resetting for ever instead of ending.
    stop_display KILL
    [ "$exit_code" -eq 1 ] || fail "$what: exit code $exit_code, not 1"
    [ "$(game_errors)" = "$LOST_MESSAGE" ] ||
        fail "$what: standard error is not the one line \"$LOST_MESSAGE\" but: $(game_errors)"
    end=$(tail -n 1 "$recording")
    [[ $end =~ ^#\ end\ frame\ [0-9]+\ cause\ quit\  ]] ||
        fail "$what: the recording ends with '$end', not the game's quit line"
    replay_headless "$replay_binary" "$recording" "$work/replay$n.txt"
    expect_replay_runs_to_quit "$end" "$work/replay$n.txt"
    step "$what: code 1 after $end_seconds s, the recording replays to its end: ${end#\# end }"
done

echo "PASS"
