#!/bin/bash
# Ending the program by a signal, as a session manager or a terminal does:
# SIGTERM in a recorded game, SIGINT and SIGHUP on the title each end it within
# 2 s, by that signal (status 128 + N), with no core dump; the recording ends
# with the game's "quit" line.
# Usage: signals.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
enable_core_dumps

# Sends SIGNAL and checks the program ends by it, promptly and without a core.
signal_and_expect_end() {
    local signal=$1 status=$2 where=$3 since
    since=$(moment)
    kill -"$signal" "$game_pid"
    wait_for_end "$since" 2 || fail "SIG$signal $where did not end the program within 2 s"
    [ "$exit_code" -eq "$status" ] \
        || fail "SIG$signal $where: exit status $exit_code, not $status (ended by SIG$signal)"
    expect_no_core "SIG$signal $where"
    [ -z "$(game_errors)" ] || fail "SIG$signal $where: the program complained: $(game_errors)"
    step "SIG$signal $where: ended by it after $end_seconds s, no core"
    stop_display
}

start_display
start_game --record "$work/signalled.txt"
enter_play
signal_and_expect_end TERM 143 "in a game"
last_line=$(tail -n 1 "$work/signalled.txt")
[[ $last_line =~ ^#\ end\ frame\ [0-9]+\ cause\ quit\  ]] ||
    fail "the recording of the signalled game ends with '$last_line', not its quit line"

start_display
start_game
wait_for_title
signal_and_expect_end INT 130 "on the title screen"

start_display
start_game
wait_for_title
signal_and_expect_end HUP 129 "on the title screen"

echo "PASS"
