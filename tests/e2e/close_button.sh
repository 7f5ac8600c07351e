#!/bin/bash
# The window as the desktop shows it: named "Dusk Digger", and its close button
# ends the program with exit code 0 within 2 s on the title, the story screen
# and in a game.
# Usage: close_button.sh GAME_BINARY DATA_DIR CLOSE_WINDOW
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW" "$@"
close_window=$(readlink -f "$3")

# Presses the close button and checks the program ends at once, and well.
close_and_expect_exit_zero() {
    local where=$1 since
    since=$(moment)
    "$close_window" || fail "the close request could not be sent $where"
    wait_for_end "$since" 2 || fail "the close button $where did not end the program within 2 s"
    [ "$exit_code" -eq 0 ] || fail "the close button $where ended the program with exit code $exit_code"
    step "closed $where: exit code 0 after $end_seconds s"
    stop_display
}

start_display
start_game
wait_for_title
names=$(xwininfo -root -tree | grep -c '"Dusk Digger": .* 800x600+')
[ "$names" -eq 1 ] || fail "no 800x600 window named \"Dusk Digger\": $(xwininfo -root -tree | grep '^     0x')"
step "the 800x600 window is named \"Dusk Digger\""
close_and_expect_exit_zero "on the title screen"

start_display
start_game
wait_for_title
hold_key Return 0.2
wait_for_story
close_and_expect_exit_zero "on the story screen"

start_display
start_game
enter_play
close_and_expect_exit_zero "in a game"

echo "PASS"
