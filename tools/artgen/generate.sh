#!/bin/sh
# Builds the generators and remakes every file of data/: the BMP pictures,
# and the Ogg Vorbis sounds (synthesised effects and music, spoken voices).
#
#   tools/artgen/generate.sh [BUILD_DIR]     (default build dir: /tmp/artbuild)
#
# Needs cmake, a C++17 compiler, liballegro4-dev, liblogg4-dev, libpng-dev,
# espeak-ng, sox and vorbis-tools. The same run gives the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../.." && pwd)/data
build=${1:-/tmp/artbuild}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target duskdigger-artgen duskdigger-soundgen

mkdir -p "$data"
"$build/duskdigger-artgen" "$data"

wav=$(mktemp -d)
trap 'rm -rf "$wav"' EXIT
"$build/duskdigger-soundgen" "$wav"
"$here/voices.sh" "$wav"
# Encodes WAV to Ogg Vorbis. A fixed stream serial number keeps the files
# identical run to run. Lossy coding can push a peak past full scale, so a
# sound whose decoded peak comes out above -0.3 dBFS is encoded again,
# turned down half a decibel at a time.
encode() {
    source=$1 target=$2 cut=0
    while :; do
        sox -R -D "$source" "$wav/turned-down.wav" gain -"$cut"
        oggenc --quiet --quality 4 --serial 1 --output "$target" "$wav/turned-down.wav"
        peak=$(sox "$target" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
        if awk "BEGIN { exit !($peak <= -0.3 || $cut >= 6) }"; then break; fi
        cut=$(awk "BEGIN { print $cut + 0.5 }")
    done
}

for file in "$wav"/*.wav; do
    [ "$(basename "$file")" = turned-down.wav ] && continue
    encode "$file" "$data/$(basename "$file" .wav).ogg"
done
echo "data/: $(ls "$data" | wc -l) files, $(du -sh "$data" | cut -f1)"
