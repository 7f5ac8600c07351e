#!/bin/bash
# The mix never clips: the busy night (nightfall with its music, the yawn and
# the wave's first steps, then rows of bombs going off under 128 zombies) is
# shown in the window by duskdigger-listen, the game's own start-up and
# watching for any replay script, with its sound mixed into an ALSA device
# that records to a file in real time. No two successive samples may sit at
# full scale, and the loudest moment still comes within a few dB of it.
# Usage: sound_headroom.sh LISTEN_BINARY DATA_DIR BUSY_NIGHT_SCRIPT
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "LISTEN_BINARY DATA_DIR BUSY_NIGHT_SCRIPT" "$@"
script=$(readlink -f "$3")
readonly QUIETEST_BUSY_PEAK_DB=-6  # a level far below this would leave play quieter than needed

# The file device takes every period at once; one period of 10 ms, the
# library's mixing step, makes the capture run in real time, so sounds
# overlap as they would on a sound card.
printf '[sound]\nalsa_fragsize = 441\n' > "$work/home/.allegrorc"

start_display
start_game "$script"
wait_for_end "$(moment)" 120 || fail "the busy night did not end within 120 s"
[ "$exit_code" -eq 0 ] || fail "watching the busy night ended with exit code $exit_code: $(game_errors)"
capture="$work/capture.wav"
[ -s "$capture" ] || fail "no sound was captured"

read -r seconds peak_db < <(sox --ignore-length "$capture" -n stats 2>&1 \
    | awk '/Length s/ {s = $3} /Pk lev dB/ {p = $4} END {print s, p}')
read -r full_scale clipped_runs < <(sox --ignore-length "$capture" -t s16 - | od -An -v -td2 -w4 | awk '
    { for (c = 1; c <= 2; ++c) { full = $c >= 32767 || $c <= -32768; n += full; runs += full && last[c]; last[c] = full } }
    END { print n + 0, runs + 0 }')
step "captured $seconds s: peak $peak_db dBFS, $full_scale samples at full scale, $clipped_runs successive"
[ "$clipped_runs" -eq 0 ] || fail "the mix clipped: $clipped_runs successive samples at full scale"
awk -v p="$peak_db" -v q="$QUIETEST_BUSY_PEAK_DB" 'BEGIN { exit !(p < 0 && p > q) }' \
    || fail "the busiest moment peaks at $peak_db dBFS, not between $QUIETEST_BUSY_PEAK_DB and 0"
step "no clipping, and the busiest moment peaks within $((-QUIETEST_BUSY_PEAK_DB)) dB of full scale"
echo "PASS"
