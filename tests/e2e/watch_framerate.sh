#!/bin/bash
# The framerate text while watching, in a real window: F2 shows it, and at
# 1x, at 16x and at 1/4x it counts the pictures shown each second (about 60,
# 60 and 15), not the passes run (960 at 16x).
# Usage: watch_framerate.sh GAME_BINARY DATA_DIR READ_FRAMERATE
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR READ_FRAMERATE" "$@"
read_framerate_tool=$(readlink -f "$3")
recording="$(dirname "$(readlink -f "$0")")/long_game.txt"

readonly SETTLE_SECONDS=2.5  # a whole second counted at the new speed, and the next picture

# After KEYS, tapped, the text reads MOST, or a sixth less on a loaded machine.
expect_framerate() {
    local speed=$1 most=$2 key shown
    shift 2
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.1
    done
    sleep "$SETTLE_SECONDS"
    screenshot "framerate-at-${speed/\//-in-}"
    shown=$(read_framerate "$shot")
    [ -n "$shown" ] || fail "no framerate text at $speed ($shot)"
    [ "$shown" -le "$most" ] && [ "$shown" -ge $((most - most / 6)) ] ||
        fail "at $speed the framerate text reads $shown, not the pictures shown: $most ($shot)"
    step "at $speed the framerate text reads $shown"
}

start_display
start_game --watch "$recording"
show_framerate
expect_framerate 1x 60
expect_framerate 16x 60 Up Up Up Up
expect_framerate 1/4x 15 Down Down Down Down Down Down
stop_game
echo "PASS"
