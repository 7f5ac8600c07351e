#!/bin/bash
# Pause in a real window: P stops the game (the picture stands still under the
# PAUSED banner while an arrow is held) and P lets it go on, once per press
# however long it is held; the focus moving
# to another window pauses it too; the close button still ends a paused game.
# Usage: pause.sh GAME_BINARY DATA_DIR CLOSE_WINDOW
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW" "$@"
close_window=$(readlink -f "$3")

# The game stands still: the same picture over a second, under the banner.
expect_paused() {
    local what=$1 key=${2:-} changed missing
    two_shots paused "$key"
    changed=$(differing_pixels "$first" "$second")
    [ "$changed" -eq 0 ] 2>/dev/null || fail "$what: the picture changed while paused ($changed pixels)"
    missing=$(banner_missing_pixels "$second")
    [ "$missing" -eq 0 ] 2>/dev/null || fail "$what: no PAUSED banner ($missing of its pixels missing)"
}

# The game goes on: the picture changes with RIGHT held, and no banner.
expect_playing() {
    local what=$1 changed missing
    two_shots playing Right
    changed=$(differing_pixels "$first" "$second")
    [ "$changed" -gt "$MOVED_PIXELS" ] 2>/dev/null \
        || fail "$what: the picture hardly changed with RIGHT held ($changed pixels)"
    missing=$(banner_missing_pixels "$second")
    [ "$missing" -gt 0 ] 2>/dev/null || fail "$what: the PAUSED banner is still shown"
    step "$what: the game goes on ($changed pixels changed with RIGHT held, no banner)"
}

start_display
start_game
enter_play
expect_playing "before any pause"

hold_key P 0.5
expect_paused "after P held for half a second, RIGHT held" Right
step "P held for half a second paused the game: the same picture with RIGHT held for $HELD_SECONDS s, under the PAUSED banner"
hold_key P 0.15
expect_playing "after P again"

# Another client's window, outside the game's, takes the focus.
xmessage -geometry +850+650 "elsewhere" 2> "$work/xmessage.log" &
other_pid=$!
other_window=$(timeout 20 xdotool search --sync --name '^xmessage$' 2>/dev/null | head -n 1)
[ -n "$other_window" ] || fail "the other window did not appear"
xdotool windowfocus --sync "$other_window" || fail "the focus could not be moved to the other window"
expect_paused "focus on another window"
step "the focus on another window paused the game: the same picture for $HELD_SECONDS s, under the PAUSED banner"

xdotool windowfocus --sync "$game_window" || fail "the focus could not be given back to the game"
kill "$other_pid"
expect_paused "focus back, RIGHT held" Right
step "the focus back alone does not resume the game"
hold_key P 0.15
expect_playing "after P with the focus back"

hold_key P 0.15
expect_paused "after P once more"
since=$(moment)
"$close_window" || fail "the close request could not be sent"
wait_for_end "$since" 2 || fail "the close button did not end a paused game within 2 s"
[ "$exit_code" -eq 0 ] || fail "the close button ended a paused game with exit code $exit_code"
step "the close button ended the paused game: exit code 0 after $end_seconds s"

echo "PASS"
