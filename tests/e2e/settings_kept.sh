#!/bin/bash
# The settings file as a player keeps it, in a real window: a megabyte of
# their own comment before the settings, a blank line and a line of their
# own after them. The game starts as the file says (muted: the sound-off mark
# on the title), says only the line it does not know, and M turns the sound on:
# the file then holds that change where its line stood, every line the player
# wrote as it was, the music still at 30, and no copy is set aside.
# Usage: settings_kept.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
folder="$work/home/.config/duskdigger"
settings="$folder/settings"
mkdir -p "$folder"
{
    printf '# '
    head -c 1048576 /dev/zero | tr '\0' x
    printf '\nsound = off\nmusic_volume = 30   # quieter\n\nmy own line\n# the end of mine\n'
} > "$settings"
cp "$settings" "$work/written"

read -r mark_w mark_h < <(identify -format '%w %h' "$data_dir/soundoff.bmp")
# The pixels of the title where the sound-off mark stands that differ from it.
pixels_off_mark() {
    screenshot "$1"
    convert "$shot" -crop "${mark_w}x${mark_h}+$((800 - mark_w - 8))+492" +repage "$work/mark.ppm"
    compare -metric AE "$work/mark.ppm" "$data_dir/soundoff.bmp" null: 2>&1 | cut -d' ' -f1
}

start_display
start_game
wait_for_title
sleep 0.5
off=$(pixels_off_mark muted-at-start)
# Only its four rounded-off corners show what lies behind.
[ "$off" -le 4 ] 2>/dev/null || fail "the file's sound = off after a megabyte of comment was not read ($off pixels off the mark)"
[ "$(game_errors)" = "duskdigger: $settings: line 5: no \"name = value\"; ignored" ] ||
    fail "at start the program said: $(game_errors)"
step "the settings after a megabyte of comment were read: the title shows the sound-off mark"

hold_key m 0.15
deadline=$((SECONDS + SCREEN_SECONDS))
until grep -qx 'sound = on' "$settings"; do
    [ $SECONDS -le $deadline ] || fail "M did not write sound = on: $(tail -n +2 "$settings" | head -n 8)"
    sleep 0.1
done
since=$(moment)
hold_key Escape 0.3
wait_for_end "$since" 5 || fail "ESC on the title did not end the program"

sed 's/^sound = off$/sound = on/' "$work/written" > "$work/expected"
cmp -s <(head -c "$(stat -c %s "$work/expected")" "$settings") "$work/expected" ||
    fail "the player's lines did not stay as written: $(diff <(tail -n +2 "$work/expected") <(tail -n +2 "$settings") | head -n 20)"
ls "$folder" | grep -q damaged && fail "a copy was set aside though nothing was lost: $(ls "$folder")"
added=$(tail -c +$(($(stat -c %s "$work/expected") + 1)) "$settings")
grep -q '^music_volume\|^sound' <<< "$added" && fail "a setting the file named was added again: $added"
step "M changed only the sound's line; the comment, the music at 30, the blank line and the player's lines stand as written, and the settings not named follow them"
echo "PASS"
