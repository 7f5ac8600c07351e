#!/bin/bash
# A full disk under the data folder (a 96 KiB tmpfs as XDG_DATA_HOME, filled
# before the game starts): a game is played and given up, the program quits
# from the title with exit code 0, says so in at most three lines that name
# the files, leaves no empty or half-written file, and the table from before
# the fill is still listed whole by --best.
# Usage: full_disk.sh GAME_BINARY DATA_DIR
set -u
readonly SKIPPED=77
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$@"

disk="$work/disk"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=96k tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: a small file system cannot be mounted here (mounting needs root)"
    exit $SKIPPED
fi
trap 'umount "$disk" 2>/dev/null; window_cleanup' EXIT
game_env=(XDG_DATA_HOME="$disk")
folder="$disk/duskdigger"

best() {
    env -u DISPLAY XDG_DATA_HOME="$disk" HOME="$work/home" "$game_binary" --best
}

step "a table of two runs, then the disk filled"
mkdir -p "$folder"
printf '%s\n' "# Dusk Digger best runs: place ended ending day kills distance passes game recording" \
    "1 1765000000 caught 2 3 250 5000 0 -" "2 1765000100 gave-up 1 0 12 300 0 -" > "$folder/best-runs"
before=$(best) || fail "--best before the fill ended with $?"
[ "$(wc -l <<< "$before")" -eq 2 ] || fail "--best before the fill did not list two runs: $before"
dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null
[ "$(df --output=avail "$disk" | tail -n 1)" -eq 0 ] || fail "the disk is not full: $(df "$disk")"

step "a game played and given up on the full disk, then the program quit from the title"
start_display
start_game
give_up_a_game_and_quit
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code on a full disk: $(game_errors)"

said=$(game_errors)
lines=$(grep -c . <<< "$said")
[ "$lines" -ge 1 ] && [ "$lines" -le 3 ] || fail "$lines lines on standard error, not one to three: $said"
while IFS= read -r line; do
    grep -q "$folder/" <<< "$line" || fail "a line names no file of the data folder: $line"
    grep -q "the disk is full" <<< "$line" || fail "a line does not say the disk is full: $line"
done <<< "$said"
step "said: $said"

leftovers=$(find "$folder" -type f \( -empty ! -name best-runs.lock -o -name '*.new-*' \))
[ -z "$leftovers" ] || fail "empty or half-written files are left: $leftovers"
after=$(best) || fail "--best after the game ended with $?"
[ "$after" = "$before" ] || fail "--best lists another table after the fill: $after"
step "the table from before the fill is listed whole"

echo "PASS"
