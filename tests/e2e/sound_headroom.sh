#!/bin/bash
# The mix never clips: two loud scripts are shown in the window by
# duskdigger-listen, the game's own start-up and watching for any replay
# script, with their sound mixed into an ALSA device that records to a file in
# real time. The busy night (nightfall with its music, the yawn and the wave's
# first steps, then rows of bombs going off under 128 zombies) and the
# nightfalls (twelve of them, each with the night music and the yawn starting
# as the wave walks into bombs and chillies: the moment a player once heard
# clip). With the settings file holding both volumes at 100, as loud as the
# player can make them, no sample of either recording may reach full scale,
# and the loudest still comes within a few dB of it.
# Usage: sound_headroom.sh LISTEN_BINARY DATA_DIR BUSY_NIGHT_SCRIPT NIGHTFALLS_SCRIPT
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "LISTEN_BINARY DATA_DIR BUSY_NIGHT_SCRIPT NIGHTFALLS_SCRIPT" "$@"
scripts=("$(readlink -f "$3")" "$(readlink -f "$4")")
# The mixer's levels leave the loudest mix it can make half a dB below full
# scale (src/platform/README.md); these scripts, without three digs at once on
# one side, peak about 6 dB below it. Far below this, play is quieter than needed.
readonly QUIETEST_BUSY_PEAK_DB=-9

# The file device takes every period at once; one period of 10 ms, the
# library's mixing step, makes the capture run in real time, so sounds
# overlap as they would on a sound card.
printf '[sound]\nalsa_fragsize = 441\n' > "$work/home/.allegrorc"
mkdir -p "$work/home/.config/duskdigger"
printf 'music_volume = 100\neffects_volume = 100\n' > "$work/home/.config/duskdigger/settings"

start_display
loudest_db=-200
for script in "${scripts[@]}"; do
    name=$(basename "$script" .txt)
    start_game "$script"
    wait_for_end "$(moment)" 120 || fail "$name did not end within 120 s"
    [ "$exit_code" -eq 0 ] || fail "watching $name ended with exit code $exit_code: $(game_errors)"
    ! grep -q settings "$game_err" || fail "the settings file was not read whole: $(game_errors)"
    capture="$work/$name.wav"
    mv "$work/capture.wav" "$capture" 2>/dev/null && [ -s "$capture" ] || fail "no sound was captured from $name"

    read -r seconds peak_db < <(sox --ignore-length "$capture" -n stats 2>&1 \
        | awk '/Length s/ {s = $3} /Pk lev dB/ {p = $4} END {print s, p}')
    read -r full_scale longest_run < <(sox --ignore-length "$capture" -t s16 - | od -An -v -td2 -w4 | awk '
        { for (c = 1; c <= 2; ++c) { full = $c >= 32767 || $c <= -32768; n += full; run[c] = full ? run[c] + 1 : 0; if (run[c] > most) most = run[c] } }
        END { print n + 0, most + 0 }')
    step "$name: captured $seconds s, peak $peak_db dBFS, $full_scale samples at full scale"
    [ "$full_scale" -eq 0 ] || fail "$name clipped: $full_scale samples at full scale, in runs of up to $longest_run"
    loudest_db=$(awk -v a="$loudest_db" -v b="$peak_db" 'BEGIN { print (b > a ? b : a) }')
done
awk -v p="$loudest_db" -v q="$QUIETEST_BUSY_PEAK_DB" 'BEGIN { exit !(p < 0 && p > q) }' \
    || fail "the loudest moment peaks at $loudest_db dBFS, not between $QUIETEST_BUSY_PEAK_DB and 0"
step "no clipping, and the loudest moment peaks within $((-QUIETEST_BUSY_PEAK_DB)) dB of full scale"
echo "PASS"
