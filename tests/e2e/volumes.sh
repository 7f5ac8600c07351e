#!/bin/bash
# The player's volumes as heard, mixed into an ALSA device that records to a
# file in real time. The game on its title screen with the settings file
# holding the effects at 0 (the speech unheard) and the music at 100, at 50,
# then the music at 0 too: from the music's first sound, seconds 2 to 8 at 50
# have between 0.45 and 0.55 of their RMS at 100, and at 0 every sample of as
# long a recording is silence, within 1 LSB. Then a steady tone played as
# music while its volume changes (volume_changes.cpp): each change is heard at
# once, one made during a pause or while the sound is off (M) once the pause
# ends or the sound is on again, and at 0 the music goes on unheard in its place.
# Usage: volumes.sh GAME_BINARY DATA_DIR CHANGES_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CHANGES_BINARY" "$@"
changes_binary=$(readlink -f "$3")
config="$work/config"
game_env=("XDG_CONFIG_HOME=$config")
readonly MEASURED_FROM=2  # seconds after the music's first sound
readonly MEASURED_TO=8    # the title's music lasts 38 s: its level over six of them is steady
readonly CAPTURE_SECONDS=40  # for the music to start and the seconds measured, on a loaded machine

# The file device takes every period at once; one period of 10 ms, the
# library's mixing step, makes the capture run in real time.
printf '[sound]\nalsa_fragsize = 441\n' > "$work/home/.allegrorc"

# Plays the title with the given volumes until the capture holds PAIRS pairs
# (or, when PAIRS is "music", MEASURED_TO seconds past the music's first
# sound), then holds ESC to end the program; the capture goes to $capture.
listen_to_title() {
    local music=$1 effects=$2 pairs=$3
    mkdir -p "$config/duskdigger"
    printf 'music_volume = %s\neffects_volume = %s\n' "$music" "$effects" > "$config/duskdigger/settings"
    rm -f "$work/capture.wav"
    start_game
    wait_for_title
    local deadline=$((SECONDS + CAPTURE_SECONDS)) onset=""
    while :; do
        [ $SECONDS -le $deadline ] || fail "music $music: no $MEASURED_TO s of music captured within $CAPTURE_SECONDS s"
        own_child "$game_pid" || fail "music $music: the program ended on the title: $(game_errors)"
        if [ "$pairs" = music ]; then
            [ -n "$onset" ] || onset=$(first_sound "$work/capture.wav")
            [ -n "$onset" ] && [ "$(captured_pairs "$work/capture.wav")" -gt $((onset + MEASURED_TO * RATE)) ] && break
        else
            [ "$(captured_pairs "$work/capture.wav")" -gt "$pairs" ] && break
        fi
        sleep 0.5
    done
    local since
    since=$(moment)
    hold_key Escape 0.3
    wait_for_end "$since" 10 || fail "music $music: ESC on the title did not end the program"
    [ "$exit_code" -eq 0 ] || fail "music $music: the program ended with exit code $exit_code: $(game_errors)"
    [ -z "$(game_errors)" ] || fail "music $music: the program complained: $(game_errors)"
    capture="$work/music$music.wav"
    mv "$work/capture.wav" "$capture"
}

# Over seconds MEASURED_FROM to MEASURED_TO past the music's first sound: the
# RMS of both channels and the peak, of full scale.
measure() {
    local onset
    onset=$(first_sound "$1")
    [ -n "$onset" ] || fail "$(basename "$1"): the music was never heard"
    sample_pairs "$1" | awk -v from=$((onset + MEASURED_FROM * RATE)) -v to=$((onset + MEASURED_TO * RATE)) '
        NR > from && NR <= to { for (c = 1; c <= 2; ++c) { sum += $c * $c; a = $c < 0 ? -$c : $c; if (a > peak) peak = a } n += 2 }
        END { if (n) printf "%.6f %.6f %d\n", sqrt(sum / n) / 32768, peak / 32768, n / 2 }'
}

start_display
listen_to_title 100 0 music
full_capture=$capture
read -r full_rms full_peak full_pairs < <(measure "$full_capture")
[ "$full_pairs" -eq $(((MEASURED_TO - MEASURED_FROM) * RATE)) ] || fail "at 100 only $full_pairs pairs were measured"
step "music 100: RMS $full_rms, peak $full_peak of full scale"
awk -v r="$full_rms" 'BEGIN { exit !(r > 0.01) }' || fail "at 100 the music is hardly heard: RMS $full_rms"

listen_to_title 50 0 music
read -r half_rms half_peak half_pairs < <(measure "$capture")
ratio=$(awk -v h="$half_rms" -v f="$full_rms" 'BEGIN { printf "%.4f", h / f }')
step "music 50: RMS $half_rms, peak $half_peak of full scale: $ratio of the RMS at 100"
awk -v r="$ratio" 'BEGIN { exit !(r >= 0.45 && r <= 0.55) }' || fail "at 50 the music has $ratio of its RMS at 100"

# As long as the recording at 100 ran, the seconds measured included.
listen_to_title 0 0 "$(captured_pairs "$full_capture")"
read -r pairs loudest < <(sample_pairs "$capture" | awk '
    { for (c = 1; c <= 2; ++c) { a = $c < 0 ? -$c : $c; if (a > most) most = a } }
    END { print NR, most + 0 }')
step "music 0, effects 0: $pairs pairs captured, the loudest $loudest LSB"
[ "$pairs" -ge "$(captured_pairs "$full_capture")" ] || fail "at 0 only $pairs pairs were captured"
[ "$loudest" -le 1 ] || fail "at 0 the capture is not silent: a sample of $loudest LSB"

# The tone's stretches, in seconds from its first sound, each measured from
# 0.3 s after its change to 0.3 s before the next (room for a late wake-up on
# a loaded machine), with the share of the first stretch's RMS it must have
# (silent: within 1 LSB).
readonly STRETCHES="full 0.3 1.7 1
half 2.3 3.7 0.5
held 4.3 4.7 silent
quarter 5.3 6.7 0.25
unheard 7.3 8.2 silent
again 8.8 10.2 1
muted 10.8 11.2 silent
unmuted 11.8 13.2 0.5"
readonly SILENT_PAIRS=33075  # the 1.5 s the music is at 0, in the tone's samples at 22050 Hz
rm -f "$work/capture.wav"
(cd "$work" && exec env HOME="$work/home" "$changes_binary") > "$work/changes.out" 2> "$work/changes.err" \
    || fail "volume_changes failed: $(cat "$work/changes.err")"
onset=$(first_sound "$work/capture.wav")
[ -n "$onset" ] || fail "the tone was never heard"
levels=$(sample_pairs "$work/capture.wav" | awk -v onset="$onset" -v rate=$RATE -v stretches="$STRETCHES" '
    BEGIN {
        k = split(stretches, line, "\n")
        for (j = 1; j <= k; ++j) { split(line[j], w, " "); name[j] = w[1]; from[j] = onset + w[2] * rate; to[j] = onset + w[3] * rate }
    }
    {
        t = NR - 1
        for (j = 1; j <= k; ++j) if (t >= from[j] && t < to[j])
            for (c = 1; c <= 2; ++c) { sum[j] += $c * $c; a = $c < 0 ? -$c : $c; if (a > most[j]) most[j] = a; ++n[j] }
    }
    END { for (j = 1; j <= k; ++j) printf "%s %.6f %d\n", name[j], n[j] ? sqrt(sum[j] / n[j]) / 32768 : -1, most[j] + 0 }')
tone_rms=$(awk '$1 == "full" { print $2 }' <<< "$levels")
awk -v r="$tone_rms" 'BEGIN { exit !(r > 0.05) }' || fail "at 100 the tone is hardly heard: RMS $tone_rms"
while read -r name from to share; do
    read -r rms peak < <(awk -v n="$name" '$1 == n { print $2, $3 }' <<< "$levels")
    if [ "$share" = silent ]; then
        step "tone $name: the loudest sample $peak LSB"
        [ "$peak" -le 1 ] || fail "the tone is heard while $name: a sample of $peak LSB"
    else
        ratio=$(awk -v r="$rms" -v f="$tone_rms" 'BEGIN { printf "%.4f", r / f }')
        step "tone $name: RMS $rms, $ratio of the first stretch's"
        awk -v r="$ratio" -v s="$share" 'BEGIN { exit !(r >= s * 0.9 && r <= s * 1.1) }' \
            || fail "the tone $name has $ratio of its RMS at 100, not $share"
    fi
done <<< "$STRETCHES"
silenced=$(sed -n 's/^silenced at //p' "$work/changes.out")
again=$(sed -n 's/^heard again at //p' "$work/changes.out")
step "the tone's place: $silenced as it went silent, $again as it was heard again"
[ -n "$silenced" ] && [ -n "$again" ] && [ $((again - silenced)) -gt $((SILENT_PAIRS * 8 / 10)) ] \
    && [ $((again - silenced)) -lt $((SILENT_PAIRS * 12 / 10)) ] || fail "the music did not go on unheard at 0"
echo "PASS"
