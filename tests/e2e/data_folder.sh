#!/bin/bash
# The game started from a folder without its data finds it by where the
# program lies: copied where play.sh leaves it (the data in run/ beside it)
# and where the package installs it (lib/games/duskdigger, the data in
# share/games/duskdigger), each shows its title. With no data anywhere, one
# line names every place looked in and the program ends with code 1, before
# it opens any window.
# Usage: data_folder.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"

# Nothing in the machine's own data folders counts.
game_env=(XDG_DATA_DIRS="$work/nowhere")
run_without_data=1

# A copy of the program at PROGRAM under the scratch folder, its data linked
# into DATA there when given.
place_program() {
    local program=$work/$1 data=${2:+$work/$2}
    mkdir -p "$(dirname "$program")"
    cp "$game_binary" "$program"
    if [ -n "$data" ]; then
        mkdir -p "$data"
        ln -sf "$data_dir"/*.bmp "$data_dir"/*.ogg "$data"/
    fi
    game_program=$program
}

start_display
for places in "build-release/duskdigger build-release/run" \
              "usr/lib/games/duskdigger/duskdigger usr/share/games/duskdigger"; do
    read -r program data <<< "$places"
    place_program "$program" "$data"
    start_game
    wait_for_title
    step "the program at $program, started from a folder without the data, shows the title from $data"
    stop_game
done

place_program bare/duskdigger
expected="duskdigger: no game data (intro.bmp) in any of $work/home, $work/bare, $work/bare/run, $work/nowhere/duskdigger"
for display in "$DISPLAY" :9876; do
    (cd "$work/home" && exec env -u DUSKDIGGER_DATA HOME="$work/home" DISPLAY="$display" "${game_env[@]}" \
        "$game_program") > "$work/bare.out" 2> "$work/bare.err"
    code=$?
    [ "$code" -eq 1 ] || fail "with no data anywhere the program ended with code $code"
    [ "$(cat "$work/bare.err")" = "$expected" ] || fail "with no data anywhere the program said: $(cat "$work/bare.err")"
    [ ! -s "$work/bare.out" ] || fail "with no data anywhere the program printed: $(cat "$work/bare.out")"
done
step "no data anywhere: code 1 and one line, the same with no display to open: $expected"
echo "PASS"
