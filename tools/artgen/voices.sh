#!/bin/sh
# Makes the game's spoken sounds as WAV files: the twelve zombie growls, the
# yawn, the hero's death cry and the title's intro speech.
#
#   voices.sh OUTPUT_DIR
#
# Each line speaks with espeak-ng and shapes the voice with sox (pitch,
# overdrive, tremolo, reverb). sox runs with -R (repeatable random numbers)
# and -D (no dither), so the same run gives the same files.
set -eu
out=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# speak NAME VOICE SPEED PITCH TEXT SOX_EFFECTS...
speak() {
    name=$1 voice=$2 speed=$3 pitch=$4 text=$5
    shift 5
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$tmp/$name.wav" "$text"
    # Trim the silence around the words first: the fade below needs a known length.
    sox -R -D "$tmp/$name.wav" "$tmp/$name-trimmed.wav" silence 1 0.01 -60d reverse silence 1 0.01 -60d reverse
    # Work 12 dB down so that overdrive and reverb cannot clip, then bring
    # the peak to -1 dBFS like every other sound.
    sox -R -D "$tmp/$name-trimmed.wav" -c 1 -b 16 "$out/$name.wav" \
        gain -12 "$@" highpass 70 lowpass 4000 rate 22050 fade 0.005 -0 0.03 norm -1
}

# Growls: two per walking kind, each its own throat.
speak zombiesound0  en+Demonic 90 20 "grraaaaahh"     pitch -400 overdrive 12 tremolo 30 40 reverb 30
speak zombiesound1  en+m3      80 10 "[['u::::r::::g]]" tempo 0.5 pitch -700 overdrive 18 tremolo 24 50 reverb 30
speak zombiesound2  en+croak   85 30 "braaaains"      pitch -300 overdrive 10 reverb 35
speak zombiesound3  en+m7      70  5 "hnnnnghaa"      pitch -600 overdrive 20 tremolo 35 50 reverb 30
speak zombiesound4  en+m1      75  0 "oooooaaaargh"   pitch -900 overdrive 15 reverb 45
speak zombiesound5  en+grandpa 60 15 "hhhuuuuuuh"     pitch -500 overdrive 8 tremolo 18 60 reverb 40
speak zombiesound6  en+croak   90 40 "kkhhhaahhhh"    pitch -200 overdrive 25 tremolo 45 70 reverb 20
speak zombiesound7  en+Demonic 100 50 "sssskaaah"     pitch -250 overdrive 12 reverb 25
speak zombiesound8  en+m5      90 35 "raaaaarrr"      pitch -450 overdrive 15 flanger 2 3 0 70 1 sine 25 lin reverb 30
speak zombiesound9  en+m2      80 25 "wwoooaaagh"     pitch -550 overdrive 14 flanger 0 5 0 60 0.5 sine 25 lin reverb 30
speak zombiesound10 en+m6      85 10 "gruuugh hunggg" pitch -650 overdrive 16 reverb 35
speak zombiesound11 en+Demonic 70  0 "mmmrrrraaahh"   pitch -800 overdrive 22 tremolo 28 45 reverb 40

# The hero.
speak yawn       en+m2 70 40 "[[h'a::::::aU:::::m]]" tempo 0.4 bend 0.15,250,0.4 0.1,-500,0.7 reverb 20
speak herodead   en+m1 90 70 "[[n'o::::::::::]]"    tempo 0.5 bend 0.1,-1100,0.7 overdrive 6 reverb 60

# The title's greeting.
speak introspeech en+m3 120 35 "Dusk Digger. Dig by day. Survive the night." pitch -200 bass 4 reverb 45
