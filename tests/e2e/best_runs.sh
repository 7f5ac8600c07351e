#!/bin/bash
# Best runs in the window: a game lost to the zombies and a game given up with
# ESC each end with their summary over the game's last picture, with their
# place; both land in the table in the order of the ranking (the later one
# went farther). A game given up at once is no run: its summary names no
# place and the table is left as it was. The best one is watched from the
# table screen opened with R on the title, which prints nothing, and again
# with the command --best prints, run as printed from another folder (the
# program's path, quoted, or its bare name when that is on the PATH), which
# prints its recorded end lines.
# --best needs no display and says so when the table is empty.
# Usage: best_runs.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
kept="$work/home/.local/share/duskdigger"

readonly NIGHT_DEATH_SECONDS=90  # a hero who stays put is caught on the first night, about 52 s in
readonly SUMMARY_SECONDS=10

# The summary's panel sits centred; the empty part of its distance bar shows
# as summary.bmp holds it whatever the game, for the runs here go no farther
# than a few hundredths of the way.
readonly BAR_ON_SCREEN=300x20+276+272
readonly BAR_IN_SHEET=300x20+52+232
# The table screen's heading and column heads, above any run.
readonly TABLE_HEAD=800x118+0+0
# The summary's strip where a run's place is written, and the same strip of
# the panel in summary.bmp, as it shows with no place.
readonly PLACE_ON_SCREEN=400x28+200+336
readonly PLACE_IN_SHEET=400x28+40+152

best() {
    env -u DISPLAY -u XDG_DATA_HOME HOME="$work/home" "$game_binary" --best
}

# Waits up to SECONDS for the summary; fails saying WHAT did not end with one.
wait_for_summary() {
    local seconds=$1 what=$2 count=""
    local deadline=$((SECONDS + seconds))
    convert "$data_dir/summary.bmp" -crop "$BAR_IN_SHEET" +repage "$work/bar.ppm"
    while [ $SECONDS -le $deadline ]; do
        own_child "$game_pid" || fail "the program ended while waiting for the summary of $what"
        screenshot "summary-of-${what// /-}"
        convert "$shot" -crop "$BAR_ON_SCREEN" +repage "$work/bar-shown.ppm"
        count=$(differing_pixels "$work/bar-shown.ppm" "$work/bar.ppm" 300x20+0+0)
        [ "$count" = 0 ] && return 0
        sleep 0.3
    done
    fail "no summary after $what ($count pixels of its bar differ)"
}

# Whether the summary in SCREENSHOT names the run's place.
place_shown() {
    convert "$data_dir/summary.bmp" -crop "$PLACE_IN_SHEET" +repage "$work/place.ppm"
    convert "$1" -crop "$PLACE_ON_SCREEN" +repage "$work/place-shown.ppm"
    [ "$(differing_pixels "$work/place-shown.ppm" "$work/place.ppm" 400x28+0+0)" -gt 0 ]
}

# The summary stays at least two seconds, then a key leaves it for the title
# (any key but ENTER, which would play again).
leave_summary() {
    sleep 2.2
    hold_key space 0.2
    wait_for_title
}

wait_for_table() {
    wait_for_screen "$data_dir/bestruns.bmp" "$TABLE_HEAD" "$SCREEN_SECONDS" "the table of best runs"
}

step "an empty table, without a display"
printed=$(best) || fail "--best on an empty table ended with $?"
[ "$printed" = "No best runs yet: every game played enters the table of the ten best." ] ||
    fail "--best on an empty table printed '$printed'"

step "a game lost to the night's zombies, the hero never moving"
start_display
start_game
enter_play
wait_for_summary "$NIGHT_DEATH_SECONDS" "the death"
cp "$shot" "$work/summary-death.ppm"
place_shown "$shot" || fail "the summary of the death names no place"
leave_summary

step "a game walked a little way, then given up with ESC"
hold_key Return 0.2
wait_for_story
hold_key Return 0.2
sleep 1
hold_key Right 2.5
hold_key Escape 0.5
# ESC acted on its eighth frame, half a second ago at most: this key comes too soon.
hold_key Return 0.2
wait_for_summary "$SCREEN_SECONDS" "ESC"
cp "$shot" "$work/summary-esc.ppm"
place_shown "$shot" || fail "the summary of the game walked a little way names no place"
leave_summary

step "a game given up at once: its summary names no place"
enter_play
hold_key Escape 0.5
wait_for_summary "$SCREEN_SECONDS" "ESC at once"
place_shown "$shot" && fail "the summary of a game given up at once names a place"
leave_summary

mapfile -t sessions < <(ls "$kept/sessions")
[ ${#sessions[@]} -eq 1 ] || fail "the data folder holds ${#sessions[@]} session recordings: ${sessions[*]}"
session="$kept/sessions/${sessions[0]}"
mapfile -t ends < <(grep '^# end ' "$session")
[ ${#ends[@]} -eq 3 ] || fail "the kept session holds ${#ends[@]} end lines: $(cat "$session")"
[[ ${ends[0]} == *" cause death "* && ${ends[1]} == *" cause esc "* && ${ends[2]} == *" cause esc "* ]] ||
    fail "the kept session's games did not end by death then ESC twice: ${ends[*]}"
step "the kept session holds the three games: ${ends[0]#\# end }; ${ends[1]#\# end }; ${ends[2]#\# end }"

step "the table screen: the best run watched from it"
hold_key r 0.2
wait_for_table
cp "$shot" "$work/table.ppm"
hold_key Return 0.2
sleep 1
screenshot watching
[ "$(differing_pixels "$shot" "$data_dir/bestruns.bmp" "$TABLE_HEAD")" -gt "$SIMILAR_PIXELS" ] ||
    fail "ENTER on the table did not start watching the run"
wait_for_table
step "watched from the table, back on it"
# The table takes keys again once the viewer has ended: it sees its end line a moment before.
for ((tries = 0; tries < 100; tries++)); do
    pgrep -P "$game_pid" -f -- --watch >/dev/null || break
    sleep 0.1
done
pgrep -P "$game_pid" -f -- --watch >/dev/null && fail "the viewer did not end after its end line"
# The viewer's window took the focus; with no window manager to give it back, the test does.
xdotool windowfocus --sync "$game_window"
# The table takes no key until it has seen every key up after watching: an ESC that comes
# in that moment only counts as let go, and a second one leaves.
for ((tries = 0; tries < 3; tries++)); do
    hold_key Escape 0.2
    sleep 1
    screenshot "after-ESC-on-the-table"
    [ "$(differing_pixels "$shot" "$data_dir/intro.bmp" 520x460+0+0 3)" -le "$SIMILAR_PIXELS" ] && break
done
wait_for_title
since=$(moment)
hold_key Escape 0.5
wait_for_end "$since" 10 || fail "ESC held on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "the session ended with exit code $exit_code: $(game_errors)"
[ -z "$(game_errors)" ] || fail "the session said: $(game_errors)"
[ -z "$(cat "$game_out")" ] || fail "the session printed in the player's terminal: $(cat "$game_out")"
stop_display

step "--best: the table in the ranking's order, without the game given up at once"
printed=$(best) || fail "--best ended with $?"
mapfile -t lines <<< "$printed"
[ ${#lines[@]} -eq 2 ] || fail "--best printed ${#lines[@]} lines: $printed"
[[ ${lines[0]} == " 1  "*"  gave up  "*"  $game_binary --watch $session --game 2" ]] ||
    fail "the first place is not the game given up after walking: ${lines[0]}"
[[ ${lines[1]} == " 2  "*"  caught by a zombie  "*"  0%  $game_binary --watch $session --game 1" ]] ||
    fail "the second place is not the game lost to the zombies: ${lines[1]}"

# The program copied where play.sh leaves it, in a folder whose name needs
# quoting, and a PATH on which duskdigger leads to it: --best prints its path
# quoted, or its bare name, and the command as printed, run by a shell from a
# folder without the data, shows the best run to its end line.
step "the best run watched with the command --best printed, run as printed from another folder"
copy="$work/dusk digger/build-release/duskdigger"
mkdir -p "$(dirname "$copy")/run" "$work/bin"
cp "$game_binary" "$copy"
ln -s "$data_dir"/*.bmp "$data_dir"/*.ogg "$(dirname "$copy")/run/"
ln -s "$copy" "$work/bin/duskdigger"
game_program=bash
run_without_data=1
start_display
for program in "'$copy'" duskdigger; do
    path=$PATH
    [ "$program" = duskdigger ] && path="$work/bin:$PATH"
    command=$(env -u DISPLAY -u XDG_DATA_HOME HOME="$work/home" PATH="$path" "$copy" --best | head -n 1 | sed 's/^.*%  //')
    [ "$command" = "$program --watch $session --game 2" ] || fail "--best printed the command $command"
    game_env=(PATH="$path")
    since=$(moment)
    start_game -c "$command"
    wait_for_end "$since" 30 || fail "watching with '$command' did not end within 30 s"
    [ "$exit_code" -eq 0 ] || fail "watching with '$command' ended with exit code $exit_code: $(game_errors)"
    # The command shows the session from the run's game on: the game given up at once follows it.
    [ "$(cat "$game_out")" = "$(printf '%s\n' "${ends[@]:1}")" ] ||
        fail "watching with '$command' printed '$(cat "$game_out")', the recording holds '${ends[*]:1}'"
    step "$command: the run shown to its end line"
done
stop_display
[ "$(best)" = "$printed" ] || fail "watching changed the table: $(best)"
echo "PASS"
