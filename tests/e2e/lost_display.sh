#!/bin/bash
# The X server going away under the program. Alone (a crashed session on the
# title, a closed one in a game): exit code 1 within 2 s with one line on
# standard error. Together with SIGTERM, as at a logout, in repeated trials on
# the title and in games, either way first: the program ends within 2 s, by the
# signal or with that line and code 1, and never hangs; also when the server
# stops answering before it goes, so that the program's shutdown outlasts it.
# Usage: lost_display.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
enable_core_dumps

readonly LOST_MESSAGE="duskdigger: lost the connection to the display"
readonly LOGOUT_TRIALS=5

# Checks that the program left with code 1 and the one line about the display.
expect_display_lost_exit() {
    local what=$1
    [ "$exit_code" -eq 1 ] || fail "$what: exit code $exit_code, not 1"
    [ "$(game_errors)" = "$LOST_MESSAGE" ] \
        || fail "$what: standard error is not the one line \"$LOST_MESSAGE\" but: $(game_errors)"
}

# The X server killed with SIGNAL; the program must notice within 2 s.
kill_display_and_expect_exit() {
    local signal=$1 where=$2 since
    since=$(moment)
    stop_display "$signal"
    wait_for_end "$since" 2 || fail "the X server killed by SIG$signal $where: the program still runs after 2 s"
    expect_display_lost_exit "the X server killed by SIG$signal $where"
    expect_no_core "the X server killed $where"
    step "X server killed by SIG$signal $where: exit code 1 and the message after $end_seconds s"
}

start_display
start_game
wait_for_title
kill_display_and_expect_exit KILL "on the title screen"

start_display
start_game
enter_play
kill_display_and_expect_exit TERM "in a game"

# SIGTERM to the program and to the X server in one kill command, in turns
# one or the other first, on the title or in a game.
for ((logout = 1; logout <= LOGOUT_TRIALS; logout++)); do
    start_display
    start_game
    if ((logout % 2)); then
        where="in a game"
        enter_play
        victims=("$game_pid" "$xvfb_pid")
    else
        where="on the title screen"
        wait_for_title
        victims=("$xvfb_pid" "$game_pid")
    fi
    what="logout $logout of $LOGOUT_TRIALS (SIGTERM to the program and the X server $where)"
    since=$(moment)
    kill -TERM "${victims[@]}"
    wait_for_end "$since" 2 || fail "$what: the program hangs, still running after 2 s"
    case $exit_code in
        143) [ -z "$(game_errors)" ] || fail "$what: ended by SIGTERM but complained: $(game_errors)" ;;
        1) expect_display_lost_exit "$what" ;;
        *) fail "$what: exit status $exit_code, neither SIGTERM's 143 nor the lost display's 1" ;;
    esac
    expect_no_core "$what"
    step "$what: exit status $exit_code after $end_seconds s"
    stop_display
done

# A server that stops answering, then dies while the program shuts down after
# SIGTERM: the display is lost, and the program says so.
start_display
start_game
wait_for_title
since=$(moment)
kill -STOP "$xvfb_pid"
kill -TERM "$game_pid"
sleep 0.3
stop_display KILL
wait_for_end "$since" 2 || fail "SIGTERM while the X server froze and died: the program still runs after 2 s"
expect_display_lost_exit "SIGTERM while the X server froze and died"
expect_no_core "SIGTERM while the X server froze and died"
step "SIGTERM while the X server froze and died: exit code 1 and the message after $end_seconds s"

echo "PASS"
