#!/usr/bin/env bash
# Makes the desktop icons from the game's own art: the hero's first frame,
# facing right, enlarged without smoothing, magenta made transparent; and the
# same picture as the window icon.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 48 256; do
    convert data/hero.bmp -crop 32x32+0+0 +repage -flop -transparent magenta -filter point \
        -resize ${size}x${size} "packaging/icons/duskdigger-$size.png"
done
# The window icon, built into the program as XPM data.
convert packaging/icons/duskdigger-48.png src/platform/window_icon.xpm
