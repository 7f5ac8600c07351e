#!/bin/bash
# Big screens under a window manager (openbox): on 2560x1440 the window is
# 1600x1200 with every 2x2 block of its picture one colour; F1 covers the
# monitor in the full-screen state without changing the screen's mode, the
# picture fitted between black bars, and F1 again gives the window back; - and
# = step the scale; full screen is remembered across a restart; in play each
# display key, pressed while walking, leaves the hero walking unpaused; on 1024x768
# the window is 800x600; without shared memory the game's own scaling is as sharp.
# Usage: big_screens.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
settings="$work/home/.config/duskdigger/settings"
manager_pid=""

start_manager() {
    openbox > "$work/openbox$trial.log" 2>&1 &
    manager_pid=$!
    local deadline=$((SECONDS + START_SECONDS))
    until xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; do
        [ $SECONDS -le $deadline ] || fail "openbox did not start: $(cat "$work/openbox$trial.log")"
        sleep 0.1
    done
}

stop_manager() {
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    manager_pid=""
}

# Waits until the window is WIDTHxHEIGHT+X+Y (X and Y within a frame's width),
# and in the full-screen state or not (STATE: full or window).
expect_window() {
    local width=$1 height=$2 x=$3 y=$4 state=$5 what=$6 deadline=$((SECONDS + SCREEN_SECONDS)) full
    while :; do
        full=window
        xprop -id "$game_window" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN && full=full
        if read_window_geometry && [ "$window_width" -eq "$width" ] && [ "$window_height" -eq "$height" ] \
            && near "$window_x" "$x" && near "$window_y" "$y" && [ "$full" = "$state" ]; then
            WINDOW_CROP="${window_width}x${window_height}+${window_x}+${window_y}"
            step "$what: ${width}x$height at $window_x,$window_y ($state)"
            return 0
        fi
        [ $SECONDS -le $deadline ] || fail "$what: the window is ${window_width}x$window_height at" \
            "$window_x,$window_y ($full), not ${width}x$height near $x,$y ($state)"
        sleep 0.2
    done
}

press() {
    hold_key "$1" 0.15
}

# Every 2x2 block of the window's picture is one colour: halving the picture
# by sampling and doubling it again changes no pixel.
expect_sharp_doubling() {
    screenshot doubled
    convert "$shot" -sample 50% -sample 200% "$work/resampled.ppm"
    local changed
    changed=$(compare -metric AE "$shot" "$work/resampled.ppm" null: 2>&1 | cut -d' ' -f1)
    [ "$changed" = 0 ] || fail "the 2x picture has $changed pixels unlike their 2x2 block (see $shot)"
    step "every 2x2 block of the 1600x1200 picture is one colour"
}

# The screen's size as the X server has it: a mode switch would change it.
screen_mode() {
    xdpyinfo 2>/dev/null | sed -n 's/.*dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p'
}

# Full screen on 2560x1440: a fitted 1920x1440 picture between black bars.
expect_fitted_picture() {
    screenshot full-screen
    local bar colours
    for bar in 320x1440+0+0 320x1440+2240+0; do
        colours=$(convert "$shot[$bar]" -format '%k' info:)
        [ "$colours" = 1 ] && [ "$(convert "$shot" -format '%[pixel:p{10,10}]' info:)" = "srgb(0,0,0)" ] \
            || fail "the bar $bar is not plain black ($colours colours; see $shot)"
    done
    colours=$(convert "$shot[1920x1440+320+0]" -format '%k' info:)
    [ "$colours" -gt 8 ] || fail "the fitted picture shows $colours colours only (see $shot)"
    step "the picture is fitted between black bars ($colours colours in it)"
}

# The title at 2x, left of its key legend and above the line of a game offered to continue.
wait_for_title_at_2x() {
    [ -f "$work/intro-2x.ppm" ] || convert "$data_dir/intro.bmp" -sample 200% "$work/intro-2x.ppm"
    wait_for_screen "$work/intro-2x.ppm" 1040x920+0+0 "$START_SECONDS" "the title at 2x"
}

# Presses KEY with RIGHT held, waits for the window it makes (WIDTH HEIGHT X Y
# STATE, as expect_window), and checks the game goes on: the picture, brought
# back to 800x600, changes over a second and shows no PAUSED banner. In full
# screen the picture is the whole-scale 1600x1200 in the middle.
walk_through() {
    local key=$1 width=$2 height=$3 x=$4 y=$5 state=$6 what=$7 changed missing
    press "$key"
    expect_window "$width" "$height" "$x" "$y" "$state" "$what"
    [ "$state" = window ] || WINDOW_CROP=1600x1200+480+120
    # The window manager's focus events for the change come within a few hundred milliseconds.
    sleep 0.5
    screenshot "$key-walking-first"
    first=$shot
    sleep "$HELD_SECONDS"
    screenshot "$key-walking-second"
    second=$shot
    mogrify -sample 800x600 "$first" "$second"
    changed=$(differing_pixels "$first" "$second" 800x600+0+0)
    [ "$changed" -gt "$MOVED_PIXELS" ] 2>/dev/null || fail "$what: the picture hardly changed ($changed pixels)"
    missing=$(banner_missing_pixels "$second")
    [ "$missing" -gt 0 ] 2>/dev/null || fail "$what: the PAUSED banner shows"
    step "$what: the game goes on ($changed pixels changed in a second, no banner)"
}

trap 'stop_manager; window_cleanup' EXIT

start_display 2560x1440x24
start_manager
mode_before=$(screen_mode)
start_game
expect_window 1600 1200 480 120 window "on 2560x1440 the window starts at 2x"
wait_for_title_at_2x
expect_sharp_doubling

press F1
expect_window 2560 1440 0 0 full "F1 covers the monitor"
[ "$(screen_mode)" = "$mode_before" ] || fail "the screen's mode changed from $mode_before to $(screen_mode)"
step "the screen's mode is still $mode_before"
expect_fitted_picture
press F1
expect_window 1600 1200 480 120 window "F1 again returns to the window"

press minus
expect_window 800 600 880 420 window "- makes the window 1x"
press minus
expect_window 800 600 880 420 window "- at 1x keeps it"
press equal
expect_window 1600 1200 480 120 window "= makes it 2x again"
press equal
expect_window 1600 1200 480 120 window "= at the largest that fits keeps it"
wait_for_title_at_2x
step "the title is still shown: the display keys started no game"

press alt+Return
expect_window 2560 1440 0 0 full "ALT+ENTER covers the monitor"
press alt+Return
expect_window 1600 1200 480 120 window "ALT+ENTER again returns to the window"
press F11
expect_window 2560 1440 0 0 full "F11 covers the monitor as well"
grep -q '^full_screen = yes' "$settings" || fail "the settings file does not say full screen: $(cat "$settings")"
hold_key Escape 0.5
wait_for_end "$(moment)" 10 || fail "ESC on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
[ -z "$(game_errors)" ] || fail "the program complained: $(game_errors)"

start_game
expect_window 2560 1440 0 0 full "restarted, the game comes back in full screen"
hold_key Escape 0.5
wait_for_end "$(moment)" 10 || fail "ESC on the title did not end the program"

# In play, RIGHT held from before the first key to after the last: each
# display key changes the window and the hero walks on through it, unpaused.
printf 'window_scale = 1\nfull_screen_fit = whole\n' > "$settings"
start_game --record "$work/walk.txt"
expect_window 800 600 880 420 window "a game at 1x"
enter_play
xdotool keydown Right
walk_through equal 1600 1200 480 120 window "= while walking"
walk_through minus 800 600 880 420 window "- while walking"
walk_through F1 2560 1440 0 0 full "F1 while walking"
walk_through F11 800 600 880 420 window "F11 while walking"
walk_through alt+Return 2560 1440 0 0 full "ALT+ENTER while walking"
xdotool keyup Right
sleep 0.2
kill -TERM "$game_pid"
wait_for_end "$(moment)" 10 || fail "the program did not end on SIGTERM"
# The recording's lines, a second at most each, as runs of the same keys:
# waiting, RIGHT alone unbroken (no frame let go of it in a change, no P),
# and waiting again.
runs=$(grep -v '^#' "$work/walk.txt" | sed 's/^\(wait\|hold\) [0-9]*/\1/' | uniq | tr '\n' ,)
[ "$runs" = "wait,hold RIGHT,wait," ] || fail "the walk's recording runs as $runs: $(cat "$work/walk.txt")"
step "the recording holds RIGHT unbroken through the five changes, and no P"
stop_manager
stop_display

rm -f "$settings"
start_display 1024x768x24
start_game
expect_window 800 600 112 84 window "on 1024x768 the window is 800x600"
wait_for_title
stop_game
stop_display

# A display without shared memory, as a remote one may be: the game scales
# the picture itself, as sharp.
start_display 2560x1440x24 -extension MIT-SHM
start_game
expect_window 1600 1200 480 120 window "without shared memory the window is still 2x"
wait_for_title_at_2x
expect_sharp_doubling
echo "PASS"
