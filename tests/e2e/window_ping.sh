#!/bin/bash
# The window as a window manager (openbox) sees it: it names its process and
# machine (_NET_WM_PID, WM_CLIENT_MACHINE) and its title in UTF-8
# (_NET_WM_NAME), and lists _NET_WM_PING among its protocols; a ping gets its
# answer on the title and in a game; while the program is stopped (SIGSTOP)
# none comes, so that a hung game is seen as hung, and once it goes on
# (SIGCONT) the answer comes.
# Usage: window_ping.sh GAME_BINARY DATA_DIR PING_WINDOW
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR PING_WINDOW" "$@"
ping_window=$(readlink -f "$3")
readonly ANSWER_SECONDS=5  # a frame or two, on a loaded machine
readonly STOPPED_SECONDS=2

start_display
# A window that comes while openbox still starts up can wait for ever for
# the library to see it mapped: the program starts once openbox runs its
# start-up command.
openbox --startup "touch $work/openbox.ready" > "$work/openbox.log" 2>&1 &
manager_pid=$!
deadline=$((SECONDS + START_SECONDS))
until [ -e "$work/openbox.ready" ]; do
    [ $SECONDS -le $deadline ] || fail "openbox did not start: $(cat "$work/openbox.log")"
    sleep 0.1
done
start_game
wait_for_title

# One property of the window as xprop shows it, in the form NAME(TYPE) = VALUE.
expect_property() {
    local name=$1 expected=$2 shown
    shown=$(xprop -id "$game_window" "$name")
    [ "$shown" = "$expected" ] || fail "the window's $name: '$shown', not '$expected'"
    echo "$shown"
}
expect_property _NET_WM_PID "_NET_WM_PID(CARDINAL) = $game_pid"
expect_property WM_CLIENT_MACHINE "WM_CLIENT_MACHINE(STRING) = \"$(uname -n)\""
expect_property _NET_WM_NAME '_NET_WM_NAME(UTF8_STRING) = "Dusk Digger"'
expect_property WM_PROTOCOLS 'WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW, _NET_WM_PING'
step "the window names its process, its machine and its title, and answers pings"

"$ping_window" 1 "$ANSWER_SECONDS" || fail "the title did not answer a ping"
step "a ping on the title answered"

enter_play
"$ping_window" 2 "$ANSWER_SECONDS" || fail "a game did not answer a ping"
step "a ping in a game answered"

kill -STOP "$game_pid"
"$ping_window" 3 "$((STOPPED_SECONDS + ANSWER_SECONDS))" > "$work/stopped_ping.out" &
ping_pid=$!
sleep "$STOPPED_SECONDS"
own_child "$ping_pid" || fail "the stopped program answered a ping: $(cat "$work/stopped_ping.out")"
step "stopped: no answer within $STOPPED_SECONDS s"
kill -CONT "$game_pid"
wait "$ping_pid" || fail "once going on again, the program did not answer: $(cat "$work/stopped_ping.out")"
step "going on again: $(cat "$work/stopped_ping.out")"

# A window manager's pings answered, and nothing else of the game's changed by them.
[ -z "$(game_errors)" ] || fail "the program wrote on standard error: $(game_errors)"
stop_game
kill "$manager_pid" 2>/dev/null
wait "$manager_pid" 2>/dev/null
echo "PASS"
