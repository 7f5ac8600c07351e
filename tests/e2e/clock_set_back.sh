#!/bin/bash
# A clock set back (a machine without a battery-backed clock, before it
# synchronises): the game started in 2001 beside six sessions recorded in
# 2026 names its own session oldest of all. It is kept while it is written,
# the game played lands in the table, and --best lists it with its recording.
# Usage: clock_set_back.sh GAME_BINARY DATA_DIR
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"
command -v faketime > /dev/null || fail "faketime is not installed"
sessions="$work/home/.local/share/duskdigger/sessions"

mkdir -p "$sessions"
for day in 01 02 03 04 05 06; do
    printf 'wait 1\n# end frame 1 cause quit world_x 0 world_y 0 day_number 1 kills 0\n' \
        > "$sessions/session-202612${day}-120000-1.txt"
done

step "a game played and given up under a clock in 2001"
start_display
game_binary_real=$game_binary
game_binary=$work/faked
printf '#!/bin/sh\nexec faketime "2001-02-03 04:05:06" "%s" "$@"\n' "$game_binary_real" > "$game_binary"
chmod +x "$game_binary"
start_game
give_up_a_game_and_quit
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code: $(game_errors)"
[ -z "$(game_errors)" ] || fail "the program complained: $(game_errors)"

mapfile -t played < <(cd "$sessions" && ls session-2001* 2>/dev/null)
[ ${#played[@]} -eq 1 ] || fail "the session played in 2001 is not kept: $(ls "$sessions")"
grep -q '^# end frame [0-9]* cause esc ' "$sessions/${played[0]}" ||
    fail "the kept session does not hold the game: $(cat "$sessions/${played[0]}")"
listed=$(env -u DISPLAY -u XDG_DATA_HOME HOME="$work/home" "$game_binary_real" --best)
grep -q "duskdigger --watch $sessions/${played[0]} --game 1" <<< "$listed" ||
    fail "--best does not show the game with its recording: $listed"
! grep -q missing <<< "$listed" || fail "--best lists a missing recording: $listed"
step "kept as ${played[0]}; --best: $listed"

echo "PASS"
