#!/bin/bash
# F1 on a machine with no full screen (made so by a preloaded library that
# refuses every window larger than 800x600, as the full screen is one): on the title and in a game, the program sets its window again
# and goes on in it without a complaint, and later ends normally.
# Usage: fullscreen_refused.sh GAME_BINARY DATA_DIR FAIL_FULLSCREEN_LIBRARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR FAIL_FULLSCREEN_LIBRARY" "$@"
modes_log="$work/modes.log"
game_env=(LD_PRELOAD="$(readlink -f "$3")" FAIL_FULLSCREEN_LOG="$modes_log")

# Waits until the program has set no mode for a second: a game asks for the
# switch at every frame F1 is seen held, and on a busy machine each takes a while.
wait_for_modes_settled() {
    local where=$1 deadline=$((SECONDS + SCREEN_SECONDS)) calls settled
    calls=$(wc -l < "$modes_log")
    while :; do
        sleep 1
        settled=$calls
        calls=$(wc -l < "$modes_log")
        [ "$calls" -ne "$settled" ] || return 0
        [ $SECONDS -le $deadline ] || fail "F1 $where: $SCREEN_SECONDS s after F1 was let go the program" \
            "still sets a mode at every frame ($((calls - settled)) in the last second), as if F1 were held"
    done
}

# F1 held: the full screen is asked for and refused, the window set again and kept.
press_f1_and_expect_window() {
    local where=$1 calls_before refused last
    calls_before=$(wc -l < "$modes_log")
    hold_key F1 0.15
    wait_for_modes_settled "$where"
    own_child "$game_pid" || fail "F1 $where: the program ended: $(game_errors)"
    refused=$(tail -n +"$((calls_before + 1))" "$modes_log" | grep -c '^windowed 1024x768 refused$')
    [ "$refused" -gt 0 ] || fail "F1 $where did not ask for the full screen: $(tail -n 3 "$modes_log")"
    last=$(tail -n 1 "$modes_log")
    [ "$last" = "windowed 800x600 set" ] || fail "F1 $where: the last mode set is not the window but: $last"
    xwininfo -name "Dusk Digger" > "$work/window.txt" 2>&1 || fail "F1 $where: the window is gone"
    grep -q 'Map State: IsViewable' "$work/window.txt" && grep -q 'Width: 800' "$work/window.txt" \
        && grep -q 'Height: 600' "$work/window.txt" || fail "F1 $where: the window is not shown at 800x600: $(cat "$work/window.txt")"
    [ -z "$(game_errors)" ] || fail "F1 $where: the program complained: $(game_errors)"
    step "F1 $where: the full screen refused ($refused tries), the 800x600 window set again and shown, nothing on standard error"
}

start_display
: > "$modes_log"
start_game
[ "$(head -n 1 "$modes_log")" = "windowed 800x600 set" ] \
    || fail "the program did not start through the preloaded library: $(head -n 1 "$modes_log")"
wait_for_title
press_f1_and_expect_window "on the title screen"
wait_for_title
step "the title screen is still shown"

enter_play
press_f1_and_expect_window "in a game"
two_shots playing Right
changed=$(differing_pixels "$first" "$second")
[ "$changed" -gt "$MOVED_PIXELS" ] 2>/dev/null \
    || fail "after F1 in a game, the picture hardly changed with RIGHT held ($changed pixels)"
step "the game goes on in the window ($changed pixels changed with RIGHT held)"

hold_key Escape 0.5
wait_for_title
hold_key Escape 0.5
wait_for_end "$(moment)" 10 || fail "ESC on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "ESC on the title ended the program with exit code $exit_code"
[ -z "$(game_errors)" ] || fail "the program complained on its way out: $(game_errors)"
step "ESC ended the game and then the program: exit code 0, nothing on standard error"

echo "PASS"
