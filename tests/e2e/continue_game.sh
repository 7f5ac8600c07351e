#!/bin/bash
# A game is never lost: a game on its second day, cut off once by SIGKILL and
# once by the close button, is offered on the title at the next start each
# time; C shows it paused at the picture of its last recorded pass (the
# replay driver's dump of that pass, pixel for pixel outside the PAUSED
# banner) and P plays on. The session's recording then holds the whole game:
# --watch shows it to its new end, and --best lists it once.
# Usage: continue_game.sh GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY" "$@"
close_window=$(readlink -f "$3")
replay_binary=$(readlink -f "$4")
long_game="$(dirname "$(readlink -f "$0")")/long_game.txt"

readonly CONTINUE_SECONDS=5  # from C to the paused picture: only a hang takes longer (the rebuild takes milliseconds)
readonly DAY_TWO_PASSES=4500  # the long game's digger has slept through his first night by then
readonly LINE_GEOMETRY=800x20+0+464      # the title's CONTINUE line
readonly KEYS_GEOMETRY=256x24+536+162    # and its key, under the legend
sessions="$work/home/.local/share/duskdigger/sessions"

# The newest session recording.
newest_session() {
    ls "$sessions"/session-* | sort | tail -n 1
}

# The title shows the CONTINUE line and its key, or (with "none") does not.
expect_offer() {
    local what=$1 line keys
    wait_for_title
    sleep 0.5
    screenshot "title-${what// /-}"
    line=$(differing_pixels "$shot" "$data_dir/intro.bmp" "$LINE_GEOMETRY")
    keys=$(differing_pixels "$shot" "$data_dir/intro.bmp" "$KEYS_GEOMETRY")
    if [ "$what" = none ]; then
        [ "$line" -eq 0 ] && [ "$keys" -eq 0 ] || fail "a game is offered with none to continue ($line, $keys pixels)"
    else
        [ "$line" -gt 200 ] && [ "$keys" -gt 200 ] || fail "no CONTINUE line $what ($line, $keys pixels)"
    fi
}

# C on the title: within CONTINUE_SECONDS the picture of the last pass of
# RECORDING, as the replay driver dumps it, stands paused.
expect_continued_at() {
    local recording=$1 what=$2 since deadline missing=x
    (cat "$recording"; echo "dump $work/dump-$what.bmp") > "$work/dump-$what.txt"
    replay_headless "$replay_binary" "$work/dump-$what.txt" "$work/dump-$what.out"
    convert "$work/dump-$what.bmp" -fill black -draw "rectangle 200,150 599,449" "$work/dump-$what-masked.ppm"
    since=$SECONDS
    hold_key c 0.2
    deadline=$((since + CONTINUE_SECONDS))
    until [ "$missing" = 0 ]; do
        [ $SECONDS -le $deadline ] || fail "no paused game $CONTINUE_SECONDS s after C $what ($missing banner pixels missing)"
        own_child "$game_pid" || fail "the program ended on C $what: $(game_errors)"
        sleep 0.2
        screenshot "continued-$what"
        missing=$(banner_missing_pixels "$shot")
    done
    convert "$shot" -fill black -draw "rectangle 200,150 599,449" "$work/continued-$what-masked.ppm"
    local differing
    differing=$(differing_pixels "$work/continued-$what-masked.ppm" "$work/dump-$what-masked.ppm" 800x600+0+0)
    [ "$differing" -eq 0 ] || fail "continued $what, $differing pixels differ from the replay's last pass"
    step "continued $what: paused at the replay's picture of pass $(awk '$1 == "hold" || $1 == "wait" { n += $2 } END { print n }' "$recording")"
}

# P plays on: the digger walks with KEY held.
expect_play_on() {
    local key=$1 what=$2 moved
    hold_key p 0.2
    two_shots "plays-on-${what// /-}" "$key"
    moved=$(differing_pixels "$first" "$second")
    [ "$moved" -gt "$MOVED_PIXELS" ] || fail "the game did not play on $what ($moved pixels changed)"
    [ "$(banner_missing_pixels "$second")" -gt 0 ] || fail "still paused after P $what"
}

# A game of the long recording's first day and night, played to day 2 and cut off (no end line).
mkdir -p "$sessions"
start_display
start_game
expect_offer none
"$close_window" || fail "the close request could not be sent"
wait_for_end "$(moment)" 5 || fail "the close button did not end the program"
first_line=$(head -n 1 "$(newest_session)")
[ "${first_line#\# duskdigger recording}" != "$first_line" ] || fail "the session's recording starts $first_line"
{
    echo "$first_line"
    awk -v most=$DAY_TWO_PASSES '$1 == "hold" || $1 == "wait" {
        if (n + $2 >= most) { $2 = most - n; print; exit } n += $2; print }' "$long_game"
} > "$sessions/session-20000101-000000-1.txt"
stop_display

step "a game on day 2 cut off: offered, continued, played on, then killed with SIGKILL"
start_display
start_game
expect_offer "after the cut-off game"
expect_continued_at "$sessions/session-20000101-000000-1.txt" day-two
expect_play_on Right "after the first continue"
sleep 1.2  # the recording's once-a-second write
killed_session=$(newest_session)
kill -KILL "$game_pid"
wait_for_end "$(moment)" 5 || fail "SIGKILL did not end the program"
stop_display

step "killed: offered again from the new session's recording, continued, played on, then closed"
start_display
start_game
expect_offer "after SIGKILL"
expect_continued_at "$killed_session" after-the-kill
expect_play_on Left "after SIGKILL"
closed_session=$(newest_session)
since=$(moment)
"$close_window" || fail "the close request could not be sent"
wait_for_end "$since" 5 || fail "the close button did not end the program"
[ "$exit_code" -eq 0 ] || fail "the close button ended the program with exit code $exit_code"
tail -n 1 "$closed_session" | grep -q ' cause quit ' || fail "the closed game's recording ends $(tail -n 1 "$closed_session")"
stop_display

step "closed: offered again, continued, played on, then given up"
start_display
start_game
expect_offer "after the close button"
expect_continued_at "$closed_session" after-the-close
expect_play_on Right "after the close button"
final_session=$(newest_session)
hold_key Escape 0.5
sleep 2.5
hold_key space 0.2
wait_for_title
since=$(moment)
hold_key Escape 0.3
wait_for_end "$since" 5 || fail "ESC on the title did not end the program"
stop_display

step "one recording holds the whole game, watched to its new end and listed once"
end=$(grep '^# end ' "$final_session")
[ "$(grep -c . <<< "$end")" -eq 1 ] || fail "the final recording ends more than one game: $end"
[ "$(end_word "$end" cause)" = esc ] || fail "the final recording's game ends $end"
! grep -q '^game' "$final_session" || fail "the final recording holds more than one game"
[ "$(end_word "$end" day_number)" -ge 2 ] || fail "the continued game is not on day 2: $end"
passes=$(end_word "$end" frame)
at=$(((passes - 120) / 60))
start_display
start_game --watch "$final_session" --at "$((at / 60)):$(printf %02d $((at % 60)))"
sleep 1
hold_key space 0.2
deadline=$((SECONDS + 30))
until grep -q '^# end ' "$game_out"; do
    [ $SECONDS -le $deadline ] || fail "--watch did not reach the game's end"
    own_child "$game_pid" || break
    sleep 0.3
done
[ "$(grep '^# end ' "$game_out")" = "$end" ] || fail "--watch ended $(cat "$game_out"), the recording $end"
stop_game
stop_display
listed=$(env -u XDG_DATA_HOME HOME="$work/home" "$game_binary" --best)
[ "$(grep -c -- '--watch' <<< "$listed")" -eq 1 ] || fail "--best lists more or less than one game: $listed"
grep -q -- "--watch $final_session --game 1" <<< "$listed" || fail "--best lists another recording: $listed"
step "--best: $listed"
echo "PASS"
