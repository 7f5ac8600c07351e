#!/bin/bash
# The program as a desktop and a terminal see it: a normal start prints
# nothing; the window carries the class its menu entry names and its icon at
# several sizes; M shows the sound-off mark on the title and in a game, and M
# again takes it away, on the title even tapped too briefly for a frame to see
# it held (and the title stays); without any sound device one line says so; and whatever way
# the window cannot be had (no DISPLAY, a wrong one, no display mode), exit
# code 1 with one line.
# Usage: desktop.sh GAME_BINARY DATA_DIR FAIL_FULLSCREEN_LIBRARY DESKTOP_FILE
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR FAIL_FULLSCREEN_LIBRARY DESKTOP_FILE" "$@"
fail_library=$(readlink -f "$3")
desktop_file=$4

start_display
start_game
wait_for_title
[ -z "$(game_errors)" ] || fail "a normal start wrote on standard error: $(game_errors)"
step "a normal start, sound recorded through ALSA: nothing on standard error"

wm_class=$(xprop -id "$game_window" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "duskdigger", "Duskdigger"' ] || fail "the window's class is $wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ "$startup_class" = duskdigger ] || fail "the menu entry names the window class '$startup_class'"
step "$wm_class, as the menu entry's StartupWMClass=$startup_class"

icons=$(xprop -id "$game_window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] \
    || fail "the window's _NET_WM_ICON holds: $icons"
step "_NET_WM_ICON holds $icons"
# The mark sits at the right edge, over the title above its band and in a
# game under the score bar.
read -r mark_w mark_h < <(identify -format '%w %h' "$data_dir/soundoff.bmp")
mark_x=$((800 - mark_w - 8))
# The number of pixels of the window at the mark's place (top TOP) that differ from the mark.
pixels_off_mark() {
    local top=$1
    convert "$shot" -crop "${mark_w}x${mark_h}+$mark_x+$top" +repage "$work/mark.ppm"
    compare -metric AE "$work/mark.ppm" "$data_dir/soundoff.bmp" null: 2>&1 | cut -d' ' -f1
}
# Holds M (or, with "tapped", puts it down and up at once) and checks the
# mark at TOP is shown (or, with "gone", not).
press_m_and_expect_mark() {
    local top=$1 where=$2 expected=$3 how=${4:-held} off
    if [ "$how" = tapped ]; then
        xdotool keydown --delay 0 m keyup --delay 0 m
    else
        hold_key m 0.15
    fi
    sleep 0.5
    screenshot "m-$where-$expected"
    off=$(pixels_off_mark "$top")
    if [ "$expected" = shown ]; then
        # Only its four rounded-off corners show what lies behind.
        [ "$off" -le 4 ] 2>/dev/null || fail "M $how $where: the sound-off mark is not shown ($off pixels differ)"
    else
        [ "$off" -gt $((mark_w * mark_h / 2)) ] 2>/dev/null || fail "M $how again $where: the mark is still there ($off pixels differ)"
    fi
    step "M $how $where: the sound-off mark $expected"
}
press_m_and_expect_mark 492 "on the title" shown
press_m_and_expect_mark 492 "on the title" gone
[ "$(differing_pixels "$shot" "$data_dir/intro.bmp" "${mark_w}x${mark_h}+$mark_x+492")" -eq 0 ] \
    || fail "with the sound on again, the title is not as it was where the mark stood"
# A tap is a press, as a screen waiting for a key takes one: M's mutes, where
# another key's would start the story eight frames later.
press_m_and_expect_mark 492 "on the title" shown tapped
sleep 0.5
wait_for_title
press_m_and_expect_mark 492 "on the title" gone tapped
enter_play
press_m_and_expect_mark 62 "in a game" shown
press_m_and_expect_mark 62 "in a game" gone
stop_game
stop_display

# No ALSA configuration in HOME and no sound card: the game plays silent.
mv "$work/home/.asoundrc" "$work/asoundrc.kept"
start_display
start_game
wait_for_title
[ "$(game_errors)" = "duskdigger: no sound device, playing without sound (ALSA: cannot find card '0')" ] \
    || fail "without a sound device the program wrote: $(game_errors)"
step "no sound device: $(game_errors)"
stop_game
stop_display
mv "$work/asoundrc.kept" "$work/home/.asoundrc"

# Runs the program where it cannot have a window and checks the single line.
expect_no_display() {
    local how=$1 shown=$2
    shift 2
    (cd "$data_dir" && exec env "$@" HOME="$work/home" "$game_binary") > "$work/out.txt" 2> "$work/err.txt"
    local status=$?
    [ "$status" -eq 1 ] || fail "$how: exit code $status, not 1 ($(cat "$work/err.txt"))"
    [ "$(cat "$work/err.txt")" = "duskdigger: cannot open the display $shown" ] \
        || fail "$how: standard error holds: $(cat "$work/err.txt")"
    [ ! -s "$work/out.txt" ] || fail "$how: the program wrote on standard output: $(cat "$work/out.txt")"
    step "$how: exit code 1, $(cat "$work/err.txt")"
}
expect_no_display "no DISPLAY" "(DISPLAY is not set)" -u DISPLAY
expect_no_display "an empty DISPLAY" "(DISPLAY is not set)" DISPLAY=
expect_no_display "a DISPLAY with no server" '":'"$$"'"' DISPLAY=":$$"
start_display
expect_no_display "no display mode to be had" "\"$DISPLAY\": no such mode on this machine" \
    LD_PRELOAD="$fail_library" FAIL_EVERY_MODE=1
stop_display

echo "PASS"
