#!/bin/bash
# An X protocol error that is no lost display: another client destroys the
# window in a recorded game. The program's next request on it is refused,
# and the program ends with code 1 and one line naming the error and the
# request, not the lost display's line; the recording still ends with the
# game's "quit" line.
# Usage: x_error.sh GAME_BINARY DATA_DIR CLOSE_WINDOW
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW" "$@"
close_window=$(readlink -f "$3")
recording="$work/destroyed.txt"

start_display
start_game --record "$recording"
enter_play
since=$(moment)
"$close_window" destroy || fail "the window could not be destroyed"
wait_for_end "$since" 2 || fail "the window destroyed in a game: the program still runs after 2 s"
[ "$exit_code" -eq 1 ] || fail "the window destroyed in a game: exit code $exit_code, not 1"
[[ $(game_errors) =~ ^duskdigger:\ X\ error:\ [A-Za-z]+\ \(.+\)\ in\ request\ [A-Za-z_]+\ \(major\ [0-9]+,\ minor\ [0-9]+\)$ ]] ||
    fail "the window destroyed in a game: standard error is not one line naming the X error and its request but: $(game_errors)"
end=$(tail -n 1 "$recording")
[[ $end =~ ^#\ end\ frame\ [0-9]+\ cause\ quit\  ]] ||
    fail "the window destroyed in a game: the recording ends with '$end', not the game's quit line"
step "the window destroyed in a game: code 1 after $end_seconds s, \"$(game_errors)\", the recording ends with its quit line"

echo "PASS"
