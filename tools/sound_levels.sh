#!/usr/bin/env bash
# Measures the game's sound levels for the table in docs/sound-levels.md: each sound
# file's peak, its RMS and its loudest 0.4 s (RMS over a sliding window, a
# momentary loudness), then the mix the game actually plays at two moments,
# recorded in real time from the program in a window under Xvfb through an
# ALSA device that writes to a file: a quiet one (the spoken intro over the
# day's music), the busiest (bench/busy_night.txt) and the loudest nightfalls
# (bench/nightfalls.txt). The scripts are shown
# by duskdigger-listen, the game's own start-up and watching for any script.
# Usage: tools/sound_levels.sh LISTEN_BINARY (build/tools/duskdigger-listen)
set -euo pipefail
cd "$(dirname "$0")/.."
listen=$(readlink -f "$1")
work=$(mktemp -d /tmp/duskdigger-levels.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "| Sound | Peak (dBFS) | RMS (dBFS) | Loudest 0.4 s (dBFS) |"
echo "|---|---|---|---|"
for file in data/*.ogg; do
    sox "$file" -n stats -w 0.4 2>&1 | awk -v name="$(basename "$file")" \
        '/Pk lev dB/ {p = $4} /RMS lev dB/ {r = $4} /RMS Pk dB/ {m = $4} END {printf "| `%s` | %s | %s | %s |\n", name, p, r, m}'
done

# One recorded watch of SCRIPT; prints its peak, loudest 0.4 s and clipped samples.
measure_mix() {
    local label=$1 script=$2 home="$work/home" capture="$work/capture.wav"
    mkdir -p "$home"
    cat > "$home/.asoundrc" <<EOR
pcm.!default { type plug; slave { pcm "capfile"; format S16_LE; rate 44100; channels 2 } }
pcm.capfile { type file; slave.pcm "null"; file "$capture"; format "wav" }
EOR
    # One 10 ms period per mixing step: the capture keeps real time.
    printf '[sound]\nalsa_fragsize = 441\n' > "$home/.allegrorc"
    rm -f "$capture"
    (cd data && HOME="$home" xvfb-run -a -s "-screen 0 1024x768x24" "$listen" "$script" > /dev/null)
    local levels clipped
    levels=$(sox --ignore-length "$capture" -n stats -w 0.4 2>&1 | awk '/Pk lev dB/ {p = $4} /RMS Pk dB/ {m = $4} END {print p " | " m}')
    clipped=$(sox --ignore-length "$capture" -t s16 - | od -An -v -td2 -w4 | awk '
        { for (c = 1; c <= 2; ++c) { full = $c >= 32767 || $c <= -32768; runs += full && last[c]; last[c] = full } }
        END { print runs + 0 }')
    echo "| $label | $levels | $clipped |"
}
printf 'wait 180\n' > "$work/quiet.txt"
echo
echo "| Mix, as played | Peak (dBFS) | Loudest 0.4 s (dBFS) | Successive full-scale samples |"
echo "|---|---|---|---|"
measure_mix "a quiet moment: the spoken intro over the day's music (3 s)" "$work/quiet.txt"
measure_mix "the busiest: nightfall, yawn, the wave, rows of bombs going off (bench/busy_night.txt)" "$(pwd)/bench/busy_night.txt"
measure_mix "the loudest nightfalls: night music and yawn as the wave meets bombs and chillies, twelve times (bench/nightfalls.txt)" "$(pwd)/bench/nightfalls.txt"
