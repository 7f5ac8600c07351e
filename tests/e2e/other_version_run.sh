#!/bin/bash
# A best run whose recording newer rules made, on the table screen in the
# window: the note under the rows says so, and ENTER on it starts no viewer.
# The run below it, recorded before recordings named their version, has no
# note, and ENTER watches it. --best lists the first as recorded by another
# version and gives the second its command.
# Usage: other_version_run.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
kept="$work/home/.local/share/duskdigger"

readonly TABLE_HEAD=800x118+0+0  # the heading and column heads, above any run
readonly NOTE=800x40+0+494       # the note under the rows, above the key hints
readonly VIEWER_SECONDS=3        # ENTER to the viewer's start, on a loaded machine

newer="$work/newer.txt"
before="$work/before.txt"
printf '# duskdigger recording 1 rules 999\nwait 600\n' > "$newer"
cp "$(dirname "$0")/../recordings/two_games_before_versions.txt" "$before"
mkdir -p "$kept"
{
    echo "# Dusk Digger best runs: place ended ending day kills distance passes game recording"
    echo "1 0 crossed 3 1 1000 5000 1 $newer"
    echo "2 0 caught 2 0 400 3000 1 $before"
} > "$kept/best-runs"

step "--best marks the run other rules recorded"
printed=$(env -u DISPLAY -u XDG_DATA_HOME HOME="$work/home" "$game_binary" --best) || fail "--best ended with $?"
mapfile -t lines <<< "$printed"
[[ ${lines[0]} == *"%  recorded by another version: $newer game 1" ]] || fail "--best's first line: ${lines[0]}"
[[ ${lines[1]} == *"%  $game_binary --watch $before --game 1" ]] || fail "--best's second line: ${lines[1]}"

# Whether the program has a viewer running within VIEWER_SECONDS.
viewer_started() {
    local tries
    for ((tries = 0; tries < VIEWER_SECONDS * 10; tries++)); do
        pgrep -P "$game_pid" -f -- --watch >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

start_display
start_game
wait_for_title
hold_key r 0.2
wait_for_screen "$data_dir/bestruns.bmp" "$TABLE_HEAD" "$SCREEN_SECONDS" "the table of best runs"
sleep 0.5
screenshot "newer-run-chosen"
noted=$(differing_pixels "$shot" "$data_dir/bestruns.bmp" "$NOTE")
[ "$noted" -gt 0 ] || fail "the run other rules recorded has no note under the rows"
hold_key Return 0.2
viewer_started && fail "ENTER on the run other rules recorded started a viewer"
step "the newer rules' run: a note ($noted pixels), and ENTER starts no viewer"

hold_key Down 0.2
sleep 0.5
screenshot "older-run-chosen"
[ "$(differing_pixels "$shot" "$data_dir/bestruns.bmp" "$NOTE")" -eq 0 ] ||
    fail "the run recorded before versions has a note under the rows"
hold_key Return 0.2
viewer_started || fail "ENTER on the run recorded before versions started no viewer"
step "the run recorded before versions: no note, and ENTER watches it"
stop_game
stop_display
echo "PASS"
