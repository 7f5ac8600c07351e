#!/usr/bin/env bash
# Makes the desktop icons from the game's own art: the hero's first frame,
# facing right, resized without smoothing (nearest pixel), magenta made
# transparent; and the same pictures built into the program for the window.
set -euo pipefail
cd "$(dirname "$0")/.."
hero() {
    convert data/hero.bmp -crop 32x32+0+0 +repage -flop -transparent magenta -filter point -resize "$1x$1" -define png:exclude-chunks=date,time "$2"
}
for size in 16 24 32 48 64 128 256; do
    hero "$size" "packaging/icons/duskdigger-$size.png"
done
# The window icon, built into the program as XPM data (the library's own icon).
convert packaging/icons/duskdigger-48.png src/platform/window_icon.xpm
# The sizes a task bar or dock picks from (_NET_WM_ICON): width, height, then
# one 0xAARRGGBB number per pixel, row by row.
{
    echo "// The window's icon at several sizes for _NET_WM_ICON, made by tools/make_icons.sh."
    echo "static const unsigned long window_icon_sizes[] = {"
    for size in 16 24 32 48 64; do
        echo "    $size, $size,"
        convert "packaging/icons/duskdigger-$size.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
            awk '{ printf "0x%02x%02x%02x%02x,\n", $4, $1, $2, $3 }' | paste -d' ' - - - - - - - - | sed 's/^/    /'
    done
    echo "};"
} > src/platform/window_icon_sizes.h
