#!/bin/bash
# The hostile pictures and sounds under valgrind: a data folder holding each
# of them in the place of one of the game's files (the others the game's
# own), loaded by LOAD_MEDIA as the game loads them. Any invalid read or
# write, in the game or in the libraries it hands the files to, fails.
# Usage: valgrind_media.sh LOAD_MEDIA DATA_DIR HOSTILE_DIR
set -u
[ $# -eq 3 ] || { echo "usage: $0 LOAD_MEDIA DATA_DIR HOSTILE_DIR" >&2; exit 2; }
load_media=$(readlink -f "$1")
data_dir=$(readlink -f "$2")
hostile_dir=$(readlink -f "$3")
work=$(mktemp -d /tmp/duskdigger-valgrind.XXXXXX)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
ln -s "$data_dir"/*.bmp "$data_dir"/*.ogg "$work"/

# Each hostile file, and the game's file it stands in for.
while read -r hostile game_file; do
    rm -f "$work/$game_file"
    cp "$hostile_dir/$hostile" "$work/$game_file"
done <<'PLACES'
tall.bmp intro.bmp
rle8_overrun.bmp tiles.bmp
rle4_overrun.bmp hero.bmp
eight_bit.bmp zombie.bmp
one_bit.bmp explosion.bmp
sixteen_bit.bmp cloud1.bmp
thirty_two_bit.bmp cloud2.bmp
bit_fields.bmp cloud3.bmp
top_down.bmp star1.bmp
os2_header.bmp star2.bmp
v5_header.bmp star3.bmp
pixels_elsewhere.bmp qelt.bmp
no_width.bmp morning.bmp
too_wide.bmp gettinglate.bmp
cut_short.bmp paused.bmp
not_a_bmp.bmp mountain_bg.bmp
negative_length.ogg click.ogg
many_channels.ogg introspeech.ogg
rate_zero.ogg dig.ogg
rate_huge.ogg drop.ogg
chained.ogg yawn.ogg
spliced.ogg jumpbig.ogg
shorter_than_held.ogg herodead.ogg
endless.ogg muzak.ogg
longer_than_held.ogg pickup.ogg
PLACES

valgrind --error-exitcode=9 --leak-check=no --log-file="$work/valgrind.log" "$load_media" "$work" 2> "$work/errors"
code=$?
if [ "$code" -ne 0 ]; then
    cat "$work/valgrind.log" >&2
    echo "FAIL: loading the hostile files under valgrind ended with code $code" >&2
    exit 1
fi
refused=$(grep -c ' is refused (' "$work/errors")
echo "PASS: no invalid read or write; $refused lines of refused files"
