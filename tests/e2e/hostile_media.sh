#!/bin/bash
# Hostile pictures and sounds in the window: the game started on a data
# folder whose title picture, tile sheet, hero sheet, title music, day
# music, speech and click are each a damaged file (tests/hostile) shows its
# title, plays a game with keys pressed in it and quits with code 0, having
# written one line for each refused file and nothing else. Then under
# valgrind, which is slow, only the title while every file loads, and the
# program ended there: no invalid read or write, code 0, the same lines.
# Usage: hostile_media.sh GAME_BINARY DATA_DIR HOSTILE_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR HOSTILE_DIR" "$@"
hostile_dir=$(readlink -f "$3")

# Each hostile file and the game's file it takes the place of; the folder's
# other files are the game's own.
readonly PLACES="tall.bmp:intro.bmp rle8_overrun.bmp:tiles.bmp rle4_overrun.bmp:hero.bmp
many_channels.ogg:intromuzak.ogg shorter_than_held.ogg:muzak.ogg rate_huge.ogg:introspeech.ogg
negative_length.ogg:click.ogg"
hostile_data=$work/data
mkdir -p "$hostile_data"
ln -s "$data_dir"/*.bmp "$data_dir"/*.ogg "$hostile_data"/
for place in $PLACES; do
    rm -f "$hostile_data/${place#*:}"
    cp "$hostile_dir/${place%%:*}" "$hostile_data/${place#*:}"
done
game_env=(DUSKDIGGER_DATA="$hostile_data")
run_without_data=1

# Waits up to SECONDS for two screenshots a second apart to show the same
# title (its stand-in picture does not move; its band scrolls below the
# part compared); the second one goes to $title_shot.
wait_for_still_title() {
    local deadline=$((SECONDS + $1)) previous=""
    while [ $SECONDS -le $deadline ]; do
        own_child "$game_pid" || fail "the program ended before its title: $(game_errors)"
        screenshot title
        if [ -n "$previous" ] && ! all_black "$shot" \
            && [ "$(differing_pixels "$previous" "$shot" 520x460+0+0)" -le "$SIMILAR_PIXELS" ] 2>/dev/null; then
            title_shot=$shot
            return 0
        fi
        previous=$shot
        sleep 1
    done
    fail "no title stood still within $1 s"
}

# From the title, ENTER until the story shows, ENTER again until a game does.
play_from_the_title() {
    local deadline=$((SECONDS + SCREEN_SECONDS))
    until screenshot story && [ "$(differing_pixels "$shot" "$data_dir/introtext.bmp" "$WINDOW_CROP" 3)" -le "$SIMILAR_PIXELS" ] 2>/dev/null; do
        own_child "$game_pid" || fail "the program ended on its title: $(game_errors)"
        [ $SECONDS -le $deadline ] || fail "ENTER on the title showed no story"
        hold_key Return 0.2
        sleep 1
    done
    hold_key Return 0.2
    deadline=$((SECONDS + SCREEN_SECONDS))
    while screenshot play && { all_black "$shot" || [ "$(differing_pixels "$shot" "$data_dir/introtext.bmp" "$WINDOW_CROP" 3)" -le "$SIMILAR_PIXELS" ] 2>/dev/null; }; do
        own_child "$game_pid" || fail "the program ended on the story: $(game_errors)"
        [ $SECONDS -le $deadline ] || fail "no game started after the story"
        sleep 0.5
    done
}

# ESC gives the game up, SPACE leaves its summary for the title, ESC there
# ends the program: it must end with code 0.
give_up_and_quit() {
    local since
    hold_key Escape 0.3
    sleep 3
    hold_key space 0.3
    wait_for_screen "$title_shot" 520x460+0+0 "$SCREEN_SECONDS" "the title again"
    since=$(moment)
    hold_key Escape 0.3
    wait_for_end "$since" 5 || fail "ESC on the title did not end the program"
    [ "$exit_code" -eq 0 ] || fail "the program ended with code $exit_code: $(game_errors)"
}

# One line on standard error for each hostile file, naming the file it stands for, and no other.
expect_one_line_each() {
    local lines game_file
    lines=$(wc -l < "$game_err")
    [ "$lines" -eq "$(wc -w <<< "$PLACES")" ] || fail "the program wrote $lines lines: $(game_errors)"
    for place in $PLACES; do
        game_file=${place#*:}
        [ "$(grep -c "^duskdigger: $game_file is refused (" "$game_err")" -eq 1 ] ||
            fail "no one line for $game_file: $(game_errors)"
    done
}

start_display
start_game
wait_for_still_title "$START_SECONDS"
play_from_the_title
step "the title and a game show with the hostile files in the folder"
for key in Right Down space Left Up Right; do
    own_child "$game_pid" || fail "the program ended in play: $(game_errors)"
    hold_key "$key" 1.6
done
two_shots "in play" Right
[ "$(differing_pixels "$first" "$second")" -gt "$MOVED_PIXELS" ] 2>/dev/null || fail "the game stood still with RIGHT held"
step "10 s of play with the keys pressed"
give_up_and_quit
expect_one_line_each
step "ended with code 0 and one line for each refused file:"
cat "$game_err"
stop_display

# Under valgrind every frame takes many times as long: the program is only
# started, its title shown while every file is loaded beside it (each
# refused file's line written), and ended with ESC there.
cat > "$work/under_valgrind" <<EOF
#!/bin/sh
exec valgrind --leak-check=no --log-file="$work/valgrind.log" "$game_binary" "\$@"
EOF
chmod +x "$work/under_valgrind"
game_program=$work/under_valgrind
start_display
start_game
wait_for_still_title 120
deadline=$((SECONDS + 120))
until [ "$(wc -l < "$game_err")" -ge "$(wc -w <<< "$PLACES")" ]; do
    own_child "$game_pid" || fail "under valgrind the program ended on its title: $(game_errors)"
    [ $SECONDS -le $deadline ] || fail "under valgrind the files were not all loaded within 120 s: $(game_errors)"
    sleep 1
done
since=$(moment)
hold_key Escape 1
wait_for_end "$since" 60 || fail "under valgrind ESC on the title did not end the program"
[ "$exit_code" -eq 0 ] || fail "under valgrind the program ended with code $exit_code: $(game_errors)"
grep -q 'ERROR SUMMARY' "$work/valgrind.log" || fail "valgrind wrote no report: $(cat "$work/valgrind.log")"
! grep -q 'Invalid read\|Invalid write\|Invalid free' "$work/valgrind.log" ||
    fail "valgrind saw invalid memory use: $(grep -A12 -m3 'Invalid' "$work/valgrind.log")"
expect_one_line_each
step "under valgrind: every file loaded, no invalid read or write, code 0 and the same lines"
echo "PASS"
