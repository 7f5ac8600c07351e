#!/bin/bash
# Keys held from one screen into the next, in the window: a key that was down
# as a screen appeared is no press on it, and a held key's auto-repeat is none
# either. ESC held on the story starts a game that ESC, let go, does not give
# up; ESC held for seconds gives up the game and nothing more; ENTER on the
# summary plays again at once; SPACE tapped on the summary shows the title and
# the title stays, ten times in ten; F3's choice is kept in the settings file.
# Usage: held_keys.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
settings="$work/home/.config/duskdigger/settings"

# The empty part of the summary's distance bar, on the screen and in its sheet
# (no game here goes a tenth of the way).
readonly BAR_ON_SCREEN=300x20+276+272
readonly BAR_IN_SHEET=300x20+52+232
readonly TRIES=10

summary_shown() {
    convert "$1" -crop "$BAR_ON_SCREEN" +repage "$work/bar-shown.ppm"
    [ "$(differing_pixels "$work/bar-shown.ppm" "$work/bar.ppm" 300x20+0+0)" = 0 ]
}

title_shown() {
    [ "$(differing_pixels "$1" "$data_dir/intro.bmp" 520x460+0+0 3)" -le "$SIMILAR_PIXELS" ] 2>/dev/null
}

# Waits a few seconds for the summary over the game's last picture.
wait_for_summary() {
    local deadline=$((SECONDS + SCREEN_SECONDS))
    until screenshot summary && summary_shown "$shot"; do
        own_child "$game_pid" || fail "the program ended while waiting for the summary after $1"
        [ $SECONDS -le $deadline ] || fail "no summary after $1"
        sleep 0.1
    done
}

# A game is under way: no summary shows, and the picture moves with RIGHT
# held; it is neither the summary nor the title. The summary is looked for
# before RIGHT goes down, for a key pressed on it would leave it.
expect_game_running() {
    own_child "$game_pid" || fail "$1: the program ended"
    screenshot "$1"
    summary_shown "$shot" && fail "$1: the game ended with the summary"
    two_shots "$1" Right
    summary_shown "$second" && fail "$1: the game ended with the summary"
    title_shown "$second" && fail "$1: the title shows, not a game"
    local changed
    changed=$(differing_pixels "$first" "$second")
    [ "$changed" -gt "$MOVED_PIXELS" ] 2>/dev/null || fail "$1: no game moves with RIGHT held ($changed pixels changed)"
}

# From the title through the story: a game, as soon as its first picture shows.
start_a_game_from_the_title() {
    hold_key Return 0.2
    wait_for_story
    hold_key Return 0.2
    local deadline=$((SECONDS + SCREEN_SECONDS))
    while screenshot starting && { all_black "$shot" ||
        [ "$(differing_pixels "$shot" "$data_dir/introtext.bmp" "$WINDOW_CROP" 3)" -le "$SIMILAR_PIXELS" ]; }; do
        [ $SECONDS -le $deadline ] || fail "ENTER on the story started no game"
        sleep 0.1
    done
}

convert "$data_dir/summary.bmp" -crop "$BAR_IN_SHEET" +repage "$work/bar.ppm"
start_display
start_game
wait_for_title

step "ESC held on the story, then let go: the game it starts goes on"
hold_key Return 0.2
wait_for_story
hold_key Escape 1.5
sleep 1
expect_game_running "a second after ESC was let go"

step "ESC held three seconds gives up the game and nothing more: the summary stays, then the title"
xdotool keydown Escape
sleep 3
xdotool keyup Escape
own_child "$game_pid" || fail "ESC held three seconds ended the program"
screenshot esc-held-three-seconds
summary_shown "$shot" || fail "ESC held three seconds did not leave the summary showing"
hold_key space 0.1
wait_for_title
sleep 1
own_child "$game_pid" || fail "the program ended on the title after ESC held three seconds"
screenshot title-after-esc-held
title_shown "$shot" || fail "the title did not stay after ESC held three seconds"

step "ENTER on the summary plays again at once"
start_a_game_from_the_title
hold_key Escape 0.5
wait_for_summary "ESC"
sleep 2.1
hold_key Return 0.2
sleep 0.5
expect_game_running "after ENTER on the summary"
hold_key Escape 0.5
wait_for_summary "ESC"
sleep 2.1
hold_key space 0.1
wait_for_title

step "SPACE tapped on the summary shows the title, and the title stays: $TRIES tries"
for ((try = 1; try <= TRIES; try++)); do
    start_a_game_from_the_title
    hold_key Escape 0.3
    wait_for_summary "ESC, try $try"
    sleep 2.1
    hold_key space 0.1
    wait_for_title
    sleep 0.4
    screenshot "title-try-$try"
    title_shown "$shot" || fail "try $try: the title did not stay after SPACE on the summary"
done

step "F3 on the title: the story off, kept in the settings file"
hold_key F3 0.2
sleep 0.5
grep -qx 'story = off .*' "$settings" || fail "the settings file does not keep the story off: $(cat "$settings")"

since=$(moment)
hold_key Escape 0.5
wait_for_end "$since" 10 || fail "ESC on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "the session ended with exit code $exit_code: $(game_errors)"
[ -z "$(game_errors)" ] || fail "the session said: $(game_errors)"
stop_display
echo "PASS"
