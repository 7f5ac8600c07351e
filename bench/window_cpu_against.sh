#!/bin/bash
# The game's share of one core in a real window under Xvfb for two builds, a
# base and a new one, measured by turns: each round runs the base, then the
# new build, each in a walk by day played with the keys and on the busy night
# watched, as bench/window_cpu.sh measures them. The machine's other work
# weighs on both alike; each build's median over the rounds, and the ratio
# new/base of the medians, say whether the new build costs more. Exit code 1
# when a ratio of the game's shares passes BOUND (1.10 by default: within a
# tenth), 2 for wrong arguments.
# Usage: window_cpu_against.sh [--base-data DIR] BASE_BUILD NEW_BUILD DATA_DIR [ROUNDS [BOUND]]
# A build folder (cmake's) holds duskdigger and tools/duskdigger-listen; the
# new one also bench/duskdigger-read-framerate, which reads the framerate from
# the window for both. Both play with the data files in DATA_DIR, or the base
# with those in --base-data's DIR, when its pictures differ.
set -u
usage="usage: $0 [--base-data DIR] BASE_BUILD NEW_BUILD DATA_DIR [ROUNDS [BOUND]]"
base_data=""
if [ "${1:-}" = --base-data ]; then
    [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
    base_data=$2
    shift 2
fi
if [ $# -lt 3 ] || [ $# -gt 5 ]; then
    echo "$usage" >&2
    exit 2
fi
rounds=${4:-5}
bound=${5:-1.10}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "ROUNDS must be a whole number above 0, not $rounds" >&2; exit 2; }
[[ $bound =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "BOUND must be a number such as 1.10, not $bound" >&2; exit 2; }

readonly BUILDS=(base new)
declare -A build_dir=([base]=$(readlink -f "$1") [new]=$(readlink -f "$2"))
for build in "${BUILDS[@]}"; do
    for program in duskdigger tools/duskdigger-listen; do
        [ -x "${build_dir[$build]}/$program" ] ||
            { echo "the $build build ${build_dir[$build]} has no $program" >&2; exit 2; }
    done
done
read_framerate_tool=${build_dir[new]}/bench/duskdigger-read-framerate
[ -x "$read_framerate_tool" ] || { echo "the new build has no bench/duskdigger-read-framerate" >&2; exit 2; }

bench_dir=$(dirname "$(readlink -f "$0")")
"$bench_dir/../tools/packages.sh" xvfb xdotool imagemagick
source "$bench_dir/../tests/e2e/window_lib.sh"
source "$bench_dir/window_cpu_lib.sh"
# A ratio within a tenth needs finer steps than the ticks' 0.2% of a core
# against shares of 2 to 3%.
cpu_time=cpu_run_time
share_decimals=2
window_setup "GAME_BINARY DATA_DIR" "${build_dir[new]}/duskdigger" "$3"
declare -A build_data=([base]=$data_dir [new]=$data_dir)
if [ -n "$base_data" ]; then
    build_data[base]=$(readlink -f "$base_data")
    [ -f "${build_data[base]}/intro.bmp" ] || { echo "${build_data[base]} holds no data files" >&2; exit 2; }
fi

readonly SCENES=(play night)
declare -A scene_label=([play]="play by day, walking right" [night]="watching a busy night")
# The shares and framerates of every round, space-separated, by build and scene.
declare -A game_shares=() x_shares=() framerates=()

# The build type of a build folder and the commit its source tree is at now,
# when it says.
build_origin() {
    local cache=$1/CMakeCache.txt source type commit
    [ -f "$cache" ] || return 0
    source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$cache")
    commit=$(git -C "$source" rev-parse --short HEAD 2>/dev/null)
    [ -z "$commit" ] || [ -z "$(git -C "$source" status --porcelain --untracked-files=no 2>/dev/null)" ] ||
        commit="$commit with changes"
    echo " (source at ${commit:-no commit}, ${type:-no build type})"
}

# One build's turn: the walk by day, then the busy night, each on a display
# of its own; the figures are kept and printed on one line.
measure_build() {
    local build=$1 round=$2 shares framerate scene line=""
    game_binary=${build_dir[$build]}/duskdigger
    data_dir=${build_data[$build]}
    for scene in "${SCENES[@]}"; do
        start_display
        if [ "$scene" = play ]; then
            start_game
            enter_play
            walk_right_measured
        else
            busy_night_measured "${build_dir[$build]}/tools/duskdigger-listen"
        fi
        stop_game
        stop_display
        game_shares[$build,$scene]+=" ${shares[0]}"
        x_shares[$build,$scene]+=" ${shares[1]}"
        framerates[$build,$scene]+=" ${framerate:-unread}"
        line+=$(printf "  %s %6s%% (X %5s%%, framerate %s)" "$scene" "${shares[0]}" "${shares[1]}" "${framerate:-unread}")
    done
    printf "round %d/%d %-4s%s\n" "$round" "$rounds" "$build" "$line"
}

# The median of the numbers given.
median() {
    printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# NEW / BASE with two decimals, or "-" when BASE is 0.
ratio() {
    awk -v new="$1" -v base="$2" 'BEGIN { if (base > 0) printf "%.2f", new / base; else print "-" }'
}

# The lowest framerate read, or "unread" when one was not.
lowest_framerate() {
    case " $* " in
        *" unread "*) echo unread ;;
        *) printf "%s\n" "$@" | sort -g | head -n 1 ;;
    esac
}

echo "Window CPU of two builds: share of one core over $MEASURE_SECONDS s (its threads' run time from /proc), Xvfb $SCREEN_GEOMETRY,"
echo "$rounds round$([ "$rounds" -eq 1 ] || echo s), each the base then the new build"
for build in "${BUILDS[@]}"; do
    echo "$build: ${build_dir[$build]}$(build_origin "${build_dir[$build]}"), data ${build_data[$build]}"
done
for ((round = 1; round <= rounds; round++)); do
    for build in "${BUILDS[@]}"; do
        measure_build "$build" "$round"
    done
done

printf "\n%-28s %9s %9s %9s %16s %12s\n" scene "base" "new" "new/base" "X base, new" "lowest fps"
passed=1
for scene in "${SCENES[@]}"; do
    # shellcheck disable=SC2086  # the figures are words
    {
        base_share=$(median ${game_shares[base,$scene]})
        new_share=$(median ${game_shares[new,$scene]})
        x_base=$(median ${x_shares[base,$scene]})
        x_new=$(median ${x_shares[new,$scene]})
        fps="$(lowest_framerate ${framerates[base,$scene]}), $(lowest_framerate ${framerates[new,$scene]})"
    }
    scene_ratio=$(ratio "$new_share" "$base_share")
    verdict=""
    if [ "$scene_ratio" = - ] || awk -v r="$scene_ratio" -v b="$bound" 'BEGIN { exit !(r > b) }'; then
        verdict="  over $bound"
        passed=""
    fi
    printf "%-28s %8s%% %8s%% %9s %16s %12s%s\n" "${scene_label[$scene]}" "$base_share" "$new_share" "$scene_ratio" \
        "$x_base%, $x_new%" "$fps" "$verdict"
done
echo "(medians of the game's share over the rounds; the X server's beside them; the lowest framerate the window showed)"
if [ -n "$passed" ]; then
    echo "The new build's share is within $bound times the base's in both scenes"
else
    echo "The new build's share passes $bound times the base's"
    exit 1
fi
