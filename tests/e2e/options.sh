#!/bin/bash
# The options and controls screens in the window, driven by keys alone: O
# opens the options and ESC goes back to the title; the music volume lowered
# to 50 is in the settings file at once; walking right bound to D on the
# controls screen (ENTER, then D) is in the file and, after a restart, a game
# recorded with D held walks right and its recording holds RIGHT, which
# --watch shows to the same end line; RESET TO DEFAULTS gives back the game's
# own keys.
# Usage: options.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
settings="$work/home/.config/duskdigger/settings"
recording="$work/session.txt"

readonly TAP=0.15
readonly MUSIC_ROW=3     # display, window scale, full-screen picture, then the music
readonly CONTROLS_ROW=11  # the options' last row
readonly RESET_ROW=11    # under the eleven actions
readonly HEADLINE=800x80+0+0  # the screens' headline, which no row covers

tap() {
    local key=$1 times=${2:-1}
    for ((n = 0; n < times; ++n)); do
        hold_key "$key" "$TAP"
        sleep 0.05
    done
}

# The line NAME has in the settings file, given time for the write.
wait_for_setting() {
    local line=$1 deadline=$((SECONDS + 5))
    until grep -qx "$line\( .*\)\?" "$settings" 2>/dev/null; do
        [ $SECONDS -le $deadline ] || fail "the settings file has no \"$line\": $(cat "$settings" 2>/dev/null)"
        sleep 0.1
    done
}

open_options() {
    tap o
    wait_for_screen "$data_dir/options.bmp" "$HEADLINE" "$SCREEN_SECONDS" "the options screen"
}

open_controls() {
    open_options
    tap Down "$CONTROLS_ROW"
    tap Return
    wait_for_screen "$data_dir/controls.bmp" "$HEADLINE" "$SCREEN_SECONDS" "the controls screen"
}

back_to_title() {
    tap Escape "$1"
    wait_for_title
}

quit_from_title() {
    local since
    since=$(moment)
    hold_key Escape 0.3
    wait_for_end "$since" 5 || fail "ESC on the title did not end the program"
    [ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code: $(game_errors)"
}

step "O opens the options, the music goes down to 50, ESC goes back"
start_display
start_game
wait_for_title
open_options
tap Down "$MUSIC_ROW"
tap Left 5
wait_for_setting "music_volume = 50"
back_to_title 1

step "walking right bound to D on the controls screen, with keys alone"
open_controls
tap Down
tap Return
tap d
wait_for_setting "key_walk_right = D"
back_to_title 2
quit_from_title
stop_display

step "after a restart, D walks right and the recording says RIGHT"
start_display
start_game --record "$recording"
enter_play
hold_key d 1.5
hold_key Escape 0.5
wait_for_title
quit_from_title
grep -q '^hold [0-9]* RIGHT$' "$recording" || fail "the recording holds no RIGHT: $(cat "$recording")"
grep -Eq '(^| )D( |$)' "$recording" && fail "the recording speaks of D: $(cat "$recording")"
recorded_end=$(grep '^# end ' "$recording")
[ "$(end_word "$recorded_end" cause)" = esc ] || fail "the game did not end by ESC: $recorded_end"
held_right=$(awk '$1 == "hold" && $3 == "RIGHT" && NF == 3 { n += $2 } END { print n + 0 }' "$recording")
[ "$held_right" -ge 60 ] || fail "D held 1.5 s is only $held_right passes of RIGHT: $(cat "$recording")"
step "recorded: ${recorded_end#\# end }"

step "--watch shows it to the same end line"
start_game --watch "$recording"
wait_for_end "$(moment)" 60 || fail "the showing did not end within 60 s"
[ "$exit_code" -eq 0 ] || fail "--watch ended with exit code $exit_code: $(game_errors)"
[ "$(grep '^# end ' "$game_out")" = "$recorded_end" ] ||
    fail "--watch printed \"$(grep '^# end ' "$game_out")\", the recording holds \"$recorded_end\""
stop_display

step "RESET TO DEFAULTS gives back the game's own keys"
start_display
start_game
wait_for_title
open_controls
tap Down "$RESET_ROW"
tap Return
wait_for_setting "key_walk_right = RIGHT"
back_to_title 2
quit_from_title
for line in "key_walk_left = LEFT" "key_walk_right = RIGHT" "key_dig = DOWN" "key_jetpack = UP" "key_items = SPACE" \
    "key_pause = P" "key_mute = M" "key_framerate = F2" "key_fullscreen = F1"; do
    grep -qx "$line" "$settings" || fail "after the reset the settings file has no \"$line\": $(cat "$settings")"
done
grep -qx "music_volume = 50.*" "$settings" || fail "the reset of the controls changed the music volume"
echo "PASS"
