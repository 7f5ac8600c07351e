#!/usr/bin/env bash
# Makes the desktop icons from the game's own art: the hero's first frame,
# facing right, resized without smoothing (nearest pixel), magenta made
# transparent. The build makes the window's icons from these same files
# (tools/window_icon).
set -euo pipefail
cd "$(dirname "$0")/.."
hero() {
    convert data/hero.bmp -crop 32x32+0+0 +repage -flop -transparent magenta -filter point -resize "$1x$1" -define png:exclude-chunks=date,time "$2"
}
for size in 16 24 32 48 64 128 256; do
    hero "$size" "packaging/icons/duskdigger-$size.png"
done
