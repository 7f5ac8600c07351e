#!/bin/bash
# The music volume's preview as heard, mixed into an ALSA device that records
# to a file in real time. On the title with the effects at 0 (the speech
# unheard) the title's music sounds from its first sound and has ended 38 s
# later; a press of RIGHT on the options screen's MUSIC VOLUME row then plays
# the day music's first two bars: heard within half a second of the press,
# for four seconds (3.5 to 4.5), and silence after them.
# Usage: music_preview.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
config="$work/config"
game_env=("XDG_CONFIG_HOME=$config")
capture="$work/capture.wav"

readonly MUSIC_ROW=3             # display, window scale, full-screen picture, then the music
readonly TITLE_MUSIC_ENDED=39    # seconds after its first sound: the title's music lasts 38.4
readonly ONSET_SECONDS=30        # for the title's music to be heard, on a loaded machine
readonly HEARD_WITHIN=22050      # pairs after the press: half a second
readonly SHORTEST=154350         # 3.5 s of pairs
readonly LONGEST=198450          # 4.5 s
readonly LISTENED=308700         # 7 s of pairs after the press

tap() {
    hold_key "$1" 0.15
    sleep 0.05
}

# Waits until the capture holds PAIRS pairs; fails saying WHAT was not waited out.
wait_for_pairs() {
    local pairs=$1 what=$2 deadline=$((SECONDS + $1 / RATE + ONSET_SECONDS))
    until [ "$(captured_pairs "$capture")" -gt "$pairs" ]; do
        [ $SECONDS -le $deadline ] || fail "the capture stopped short of $what"
        own_child "$game_pid" || fail "the program ended before $what: $(game_errors)"
        sleep 0.5
    done
}

# One period of 10 ms, the library's mixing step, makes the capture run in real time.
printf '[sound]\nalsa_fragsize = 441\n' > "$work/home/.allegrorc"
mkdir -p "$config/duskdigger"
printf 'music_volume = 50\neffects_volume = 0\n' > "$config/duskdigger/settings"
start_display
start_game
wait_for_title
step "the title's music, until it has ended"
deadline=$((SECONDS + ONSET_SECONDS))
onset=""
until [ -n "$onset" ]; do
    [ $SECONDS -le $deadline ] || fail "the title's music was never heard"
    sleep 0.5
    onset=$(first_sound "$capture")
done
tap o
wait_for_screen "$data_dir/options.bmp" 800x80+0+0 "$SCREEN_SECONDS" "the options screen"
for ((row = 0; row < MUSIC_ROW; ++row)); do
    tap Down
done
wait_for_pairs $((onset + TITLE_MUSIC_ENDED * RATE)) "the title's music's end"

step "RIGHT on the music volume's row"
pressed=$(captured_pairs "$capture")
tap Right
wait_for_pairs $((pressed + LISTENED)) "seven seconds after the press"
tap Escape
wait_for_title
since=$(moment)
hold_key Escape 0.3
wait_for_end "$since" 10 || fail "ESC on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code: $(game_errors)"

# The title's music over long before the press, then the first and the last
# sound after it.
read -r before first last < <(sample_pairs "$capture" | awk -v ended=$((onset + TITLE_MUSIC_ENDED * RATE)) \
    -v pressed="$pressed" '
    { t = NR - 1; loud = $1 > 1 || $1 < -1 || $2 > 1 || $2 < -1 }
    loud && t >= ended && t < pressed { before = t }
    loud && t >= pressed { if (first == "") first = t; last = t }
    END { print (before == "" ? "none" : before), (first == "" ? "none" : first), (last == "" ? "none" : last) }')
[ "$before" = none ] || fail "a sound $(((before - onset) / RATE)) s after the title's music began, before the press"
[ "$first" != none ] || fail "RIGHT on the music volume's row was not heard"
step "heard $(((first - pressed) * 1000 / RATE)) ms after the press, for $(((last - first) * 1000 / RATE)) ms"
[ $((first - pressed)) -le $HEARD_WITHIN ] || fail "the phrase began $((first - pressed)) pairs after the press"
[ $((last - first)) -ge $SHORTEST ] && [ $((last - first)) -le $LONGEST ] \
    || fail "the phrase lasted $((last - first)) pairs, not two bars' four seconds"
echo "PASS"
