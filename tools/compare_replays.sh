#!/usr/bin/env bash
# Runs two builds of the replay driver side by side on the same scripts and
# compares what they print, their exit codes and the pictures they dump, byte
# for byte, composing every pass's pictures and again with --no-pictures: a
# change that must not change the game (a move of code, a faster drawing)
# shows here. A change that does change a replay is a change of the rules,
# and must raise RULES_VERSION (src/core/versions.h): the tool says so when
# it finds a difference. The scripts: the benchmarks' busy night, the
# recordings under tests/recordings, any given on the command line, and long
# random ones that use every command of the language, the pad's stick,
# pauses, digging, bombs, nights and new games.
#
#   tools/compare_replays.sh OLD_REPLAY NEW_REPLAY [SEEDS [FRAMES]] [-- SCRIPT...]
#   tools/compare_replays.sh --rev REV [SEEDS [FRAMES]] [-- SCRIPT...]
#
# --rev builds REV's driver in a scratch worktree and compares it with this
# tree's build/tools/duskdigger-replay. Exit code 1 at the first difference.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" = "--rev" ]; then
    rev="$2"; shift 2
    scratch="$(mktemp -d)"
    trap 'git -C "$root" worktree remove --force "$scratch/tree" >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
    git -C "$root" worktree add --detach "$scratch/tree" "$rev" >/dev/null
    cmake -S "$scratch/tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSKDIGGER_TESTS=OFF \
        -DDUSKDIGGER_BENCH=OFF -DDUSKDIGGER_ARTGEN=OFF >/dev/null
    cmake --build "$scratch/build" -j"$(nproc)" --target duskdigger-replay >/dev/null
    cmake --build "$root/build" -j"$(nproc)" --target duskdigger-replay >/dev/null
    old="$scratch/build/tools/duskdigger-replay"
    new="$root/build/tools/duskdigger-replay"
    old_versions="$scratch/tree/src/core/versions.h"
else
    old="$(realpath "$1")"; new="$(realpath "$2")"; shift 2
fi
seeds=6
frames=20000
[ $# -gt 0 ] && [ "$1" != "--" ] && { seeds="$1"; shift; }
[ $# -gt 0 ] && [ "$1" != "--" ] && { frames="$1"; shift; }
[ "${1:-}" = "--" ] && shift
given=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"; [ -n "${scratch:-}" ] && { git -C "$root" worktree remove --force "$scratch/tree" >/dev/null 2>&1 || true; rm -rf "$scratch"; }' EXIT

# A random script of about FRAMES passes from SEED; its pictures go to DUMPS.
random_script() {
    awk -v seed="$1" -v frames="$2" -v dumps="$3" '
    function pick(n) { return int(rand() * n) }
    function keys(   list, k, n) {
        n = 1 + pick(3); list = ""
        for (k = 0; k < n; k++) list = list " " names[1 + pick(count)]
        return list
    }
    BEGIN {
        srand(seed)
        count = split("LEFT RIGHT UP DOWN SPACE ESC F2 P M LEFT RIGHT UP DOWN LEFT RIGHT DOWN " \
                      "PAD_LEFT PAD_RIGHT PAD_UP PAD_DOWN PAD_A PAD_B PAD_X PAD_Y PAD_START PAD_BACK", names, " ")
        print "# random script, seed " seed
        done = 0; dumped = 0
        while (done < frames) {
            r = pick(100)
            if (r < 30)      { n = 1 + pick(120); print "wait " n; done += n }
            else if (r < 75) { n = 1 + pick(60); print "hold " n keys(); done += n }
            else if (r < 82) { n = 1 + pick(60); print "stick " n " " (pick(256) - 128) " " (pick(256) - 128) (pick(2) ? keys() : ""); done += n }
            else if (r < 86) print "set day_clock " pick(8129)
            else if (r < 88) print "set day_number " (1 + pick(40))
            else if (r < 90) { print "set camera_x " pick(7393); print "set hero_x " pick(769) }
            else if (r < 93) { c = pick(4); print "tile " pick(256) " " pick(32) " " (c == 0 ? 0 : c == 1 ? 97 : c == 2 ? 98 : 1 + pick(95)) }
            else if (r < 94) print "slot " pick(16) " " pick(3)
            else if (r < 96) { print "dump " dumps "/" dumped ".bmp"; dumped++ }
            else             { print "hold 8 ESC"; print "hold 8 ESC"; print "game"; done += 16 }
        }
    }'
}

# The rules' version a tree's src/core/versions.h names; 1 before there was one.
rules_version() {
    { grep -o 'RULES_VERSION = [0-9]*' "$1" 2>/dev/null || echo "= 1"; } | sed 's/.*= //'
}

# A difference found: what it means for the rules' version, and the end.
different() {
    echo "DIFFERENT: $1"
    diff "$work/old.out" "$work/new.out" | head -5 || true
    local ours
    ours="$(rules_version "$root/src/core/versions.h")"
    if [ -z "${old_versions:-}" ]; then
        echo "A change that changes a replay changes the rules: raise RULES_VERSION in src/core/versions.h"
        echo "(see docs/replay.md) unless the old driver's is lower already."
    elif [ "$(rules_version "$old_versions")" = "$ours" ]; then
        echo "This tree plays rules $ours, as $rev did: a change that changes a replay changes the rules, so raise"
        echo "RULES_VERSION in src/core/versions.h (see docs/replay.md), or find what changed the game by mistake."
    else
        echo "The rules' version went from $(rules_version "$old_versions") to $ours: replays are meant to differ here."
    fi
    exit 1
}

# Runs one script through both drivers, composing every pass's pictures and
# then only the dumps' (--no-pictures), and compares everything they leave.
compare() {
    local name="$1" script_for="$2" must_run="${3:-}"
    local side pass
    for pass in "" --no-pictures; do
        for side in old new; do
            mkdir -p "$work/$side"
            rm -f "$work/$side"/*.bmp
            "$script_for" "$work/$side" > "$work/$side.script"
            local binary="$old"; [ "$side" = new ] && binary="$new"
            set +e
            # shellcheck disable=SC2086  # no pass option is no word
            (cd "$root/data" && "$binary" --zombies $pass "$work/$side.script" > "$work/$side.out" 2> "$work/$side.err")
            echo "exit $?" >> "$work/$side.out"
            set -e
            sed "s#$work/$side#DUMPS#g" "$work/$side.err" >> "$work/$side.out"
        done
        cmp -s "$work/old.out" "$work/new.out" || different "$name (output${pass:+ $pass})"
        local picture
        for picture in "$work/old"/*.bmp; do
            [ -e "$picture" ] || continue
            cmp -s "$picture" "$work/new/$(basename "$picture")" ||
                different "$name ($(basename "$picture")${pass:+ $pass})"
        done
    done
    local lines
    lines="$(grep -c '"frame"' "$work/new.out" || true)"
    # A script that runs no frame compares nothing: a refused random script is a fault here
    # (a given one may be refused on purpose, alike by both).
    [ "$lines" -gt 0 ] || [ -z "$must_run" ] || { echo "NOTHING RUN: $name"; cat "$work/new.err"; exit 1; }
    echo "same: $name ($lines lines, $(ls "$work/new" | wc -l) pictures, with and without --no-pictures)"
}

script_file=""
from_file() { cat "$script_file"; }
for script_file in "$root/bench/busy_night.txt" "$root"/tests/recordings/*.txt "${given[@]}"; do
    compare "$script_file" from_file
done
seed=0
from_seed() { random_script "$seed" "$frames" "$1"; }
for seed in $(seq 1 "$seeds"); do
    compare "random seed $seed" from_seed must_run
done
