#!/bin/bash
# The CPU time and the peak memory of --watch given each hostile recording, in
# a real window under Xvfb, against a valid recording's showing: each within
# CPU_BUDGET seconds and MEMORY_BUDGET_KB above the valid one's memory. A
# refused recording ends before the display, a shown one at its end, a survey
# at its refusal of an --at past the game's end (before any window); the
# earlier games of a --game N run unseen, without pictures.
# Usage: hostile_recordings.sh GAME_BINARY DATA_DIR
set -u
bench_dir=$(dirname "$(readlink -f "$0")")
"$bench_dir/../tools/packages.sh" xvfb time
source "$bench_dir/../tests/e2e/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"

readonly CPU_BUDGET=2
readonly MEMORY_BUDGET_KB=10240
readonly END_SECONDS=300  # only a hang

recordings="$work/recordings"
mkdir -p "$recordings"
printf 'wait 60\nhold 30 RIGHT\n' > "$recordings/valid.txt"
{
    printf 'wait 5\nhold 1 P\n'
    for ((n = 0; n < 22; n++)); do echo "wait 100000000"; done
} > "$recordings/overflow.txt"
printf 'wait 10\n\033]2;owned\007 1\n' > "$recordings/title.txt"
printf 'game\nwait 10\n' > "$recordings/game_first.txt"
truncate -s 64G "$recordings/sparse.txt"
truncate -s 2G "$recordings/two_gigabytes.txt"
printf '\xef\xbb\xbfwait 60\r\nhold 30 RIGHT\r\n' > "$recordings/bom_crlf.txt"
printf 'wait 60\nhold 30 RIGHT\nhold 5 RIG' > "$recordings/cut.txt"
printf 'hold 8 ESC\nwait 600\n' > "$recordings/ends_early.txt"
printf 'wait 5\nhold 1 P\nwait 16770000\nhold 8 ESC\nwait 1000\n' > "$recordings/long_pause.txt"
{
    for ((n = 1; n < 1000; n++)); do printf 'hold 8 ESC\ngame\n'; done
    echo "wait 60"
} > "$recordings/thousand_games.txt"

# Each: a label, then the arguments after --watch.
rows=(
    "a valid recording|valid.txt"
    "a game past the viewer's passes|overflow.txt"
    "a terminal's escape|title.txt"
    "game first|game_first.txt"
    "a 64 GB sparse file|sparse.txt"
    "a 2 GB sparse file|two_gigabytes.txt"
    "a byte-order mark and CRLF|bom_crlf.txt"
    "a cut last line|cut.txt"
    "--at past the game's real end|ends_early.txt --at 0:05"
    "16.7 million paused passes surveyed|long_pause.txt --at 4658:30"
    "--game 1000 of 1000 games|thousand_games.txt --game 1000"
)

start_display
game_program=/usr/bin/time
over=0
valid_kb=""
for row in "${rows[@]}"; do
    IFS='|' read -r label arguments <<< "$row"
    read -r -a words <<< "$arguments"
    since=$(moment)
    launch_game -o "$work/usage" -f "%U %S %M" "$game_binary" --watch "$recordings/${words[0]}" "${words[@]:1}"
    wait_for_end "$since" "$END_SECONDS" || fail "$label: still running after $END_SECONDS s"
    read -r user system peak_kb < <(tail -n 1 "$work/usage")
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    [ -n "$valid_kb" ] || valid_kb=$peak_kb
    above_kb=$((peak_kb - valid_kb))
    verdict=ok
    if awk -v c="$cpu" -v b="$CPU_BUDGET" 'BEGIN { exit !(c > b) }' || [ "$above_kb" -gt "$MEMORY_BUDGET_KB" ]; then
        verdict=OVER
        over=1
    fi
    printf '%-40s exit %3s  %6s s CPU  %7d KB peak (%+7d KB)  %s\n' "$label" "$exit_code" "$cpu" "$peak_kb" \
        "$above_kb" "$verdict"
done
exit "$over"
