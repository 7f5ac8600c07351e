#!/bin/bash
# The game's share of one core in a real window under Xvfb, with the X server's
# beside it, over 5 s on the title screen, in play by day, paused and watching a
# busy night, against their budgets; the same walk by day shown at 1x, 2x and
# full screen on a 2560x1440 screen under a window manager; the framerate the
# game shows, read from the window; and the time from the program's start to
# its title.
# Usage: window_cpu.sh GAME_BINARY READ_FRAMERATE DATA_DIR TITLE_TIME LISTEN
# (LISTEN: duskdigger-listen, the game showing a developer's script, which
# --watch refuses: the busy night sets its day and its bombs.)
set -u
if [ $# -ne 5 ]; then
    echo "usage: $0 GAME_BINARY READ_FRAMERATE DATA_DIR TITLE_TIME LISTEN" >&2
    exit 2
fi
bench_dir=$(dirname "$(readlink -f "$0")")
"$bench_dir/../tools/packages.sh" xvfb openbox xdotool imagemagick
source "$bench_dir/../tests/e2e/window_lib.sh"
source "$bench_dir/window_cpu_lib.sh"
window_setup "GAME_BINARY DATA_DIR" "$1" "$3"
read_framerate_tool=$(readlink -f "$2")
title_time_tool=$(readlink -f "$4")
listen_tool=$(readlink -f "$5")

readonly TITLE_STARTS=7  # program starts timed to the title; their median is reported
readonly TITLE_BUDGET_MS=150
readonly BIG_SCREEN=2560x1440x24
readonly SCALED_BUDGET_RATIO=1.15  # the game's share at 2x against its share at 1x
readonly SCALED_ROUNDS=3  # showings at 1x and at 2x, alternating, for the ratio of their shares

report_header() {
    echo "Window CPU: share of one core over $MEASURE_SECONDS s (utime + stime from /proc), Xvfb $SCREEN_GEOMETRY"
    printf "%-34s %8s %8s %9s %10s\n" scenario game budget "X server" framerate
}

# One row: SCENARIO, the game's and the X server's shares, its BUDGET, and the framerate if read.
report_row() {
    local scenario=$1 game_share=$2 x_share=$3 budget=$4 framerate=${5:--}
    local verdict=""
    awk -v s="$game_share" -v b="$budget" 'BEGIN { exit !(s > b) }' && verdict="  over budget"
    printf "%-34s %7s%% %6s%% %8s%% %10s%s\n" "$scenario" "$game_share" "<= $budget" "$x_share" "$framerate" "$verdict"
}

# The title, then a game by day with the hero walking right and the framerate
# shown, then the same game paused: one program, measured at each stage.
title_play_and_pause() {
    local shares framerate
    start_display
    start_game
    wait_for_title
    sleep 1
    read -r -a shares <<< "$(measure_cpu "$MEASURE_SECONDS" "$game_pid" "$xvfb_pid")"
    report_row "title screen" "${shares[0]}" "${shares[1]}" 5

    enter_play
    walk_right_measured
    report_row "play by day, walking right" "${shares[0]}" "${shares[1]}" 10 "${framerate:-unread}"

    hold_key P 0.15
    sleep 1
    read -r -a shares <<< "$(measure_cpu "$MEASURE_SECONDS" "$game_pid" "$xvfb_pid")"
    report_row "paused" "${shares[0]}" "${shares[1]}" 3

    stop_game
    stop_display
}

# The busy night shown from its script.
watch_busy_night() {
    local shares framerate
    start_display
    busy_night_measured "$listen_tool"
    report_row "watching a busy night" "${shares[0]}" "${shares[1]}" 12 "${framerate:-unread}"
    stop_game
    stop_display
}

# A walk by day watched as a recording (no title, no keys needed) at 1x, at 2x
# and in full screen on a 2560x1440 screen under openbox: what showing a bigger
# picture costs the game and the X server. The 1x and 2x showings alternate,
# SCALED_ROUNDS of each, so that the machine's other work weighs on both alike.
big_screens() {
    local shares arguments round
    local -A game_share=() x_share=()
    start_display "$BIG_SCREEN"
    openbox > "$work/openbox.log" 2>&1 &
    local manager_pid=$!
    until xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; do sleep 0.1; done
    printf "hold 3000 RIGHT\n" > "$work/walk.txt"
    for ((round = 0; round < SCALED_ROUNDS; round++)); do
        for arguments in "--scale 1" "--scale 2" "--fullscreen"; do
            [ "$arguments" != --fullscreen ] || [ "$round" -eq 0 ] || continue
            # shellcheck disable=SC2086
            start_game $arguments --watch "$work/walk.txt"
            sleep 2
            read -r -a shares <<< "$(measure_cpu "$MEASURE_SECONDS" "$game_pid" "$xvfb_pid")"
            game_share[$arguments]=$(awk -v a="${game_share[$arguments]:-0}" -v b="${shares[0]}" 'BEGIN { print a + b }')
            x_share[$arguments]=$(awk -v a="${x_share[$arguments]:-0}" -v b="${shares[1]}" 'BEGIN { print a + b }')
            stop_game
        done
    done
    kill "$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    stop_display
    local -A rounds=(["--scale 1"]=$SCALED_ROUNDS ["--scale 2"]=$SCALED_ROUNDS ["--fullscreen"]=1)
    local -A labels=(["--scale 1"]="1x (800x600), a walk by day" ["--scale 2"]="2x (1600x1200), the same walk"
        ["--fullscreen"]="full screen 2560x1440, fitted")
    for arguments in "--scale 1" "--scale 2" "--fullscreen"; do
        report_row "${labels[$arguments]}" \
            "$(awk -v s="${game_share[$arguments]}" -v n="${rounds[$arguments]}" 'BEGIN { printf "%.1f", s / n }')" \
            "$(awk -v s="${x_share[$arguments]}" -v n="${rounds[$arguments]}" 'BEGIN { printf "%.1f", s / n }')" 10
    done
    awk -v one="${game_share[--scale 1]}" -v two="${game_share[--scale 2]}" -v most="$SCALED_BUDGET_RATIO" \
        -v rounds="$SCALED_ROUNDS" 'BEGIN {
        ratio = one > 0 ? two / one : 0
        printf "The game at 2x against 1x, over %d alternating showings of each: %.2fx its share (budget %.2fx)%s\n",
            rounds, ratio, most, (ratio > most ? "  over budget" : "")
    }'
}

# The program started afresh TITLE_STARTS times, each timed from its start to
# the title picture standing in the window; the median against its budget.
title_start_up() {
    local times=() i median
    # A screen of the window's size: the window stands at its top-left corner,
    # where the timing tool looks for the title.
    start_display 800x600x24
    run_dir="$work/title-runs"
    mkdir -p "$run_dir"
    ln -sf "$data_dir"/*.bmp "$data_dir"/*.ogg "$run_dir"/
    for ((i = 0; i < TITLE_STARTS; i++)); do
        times[i]=$(cd "$run_dir" && HOME="$work/home" "$title_time_tool" "$data_dir/intro.bmp" "$game_binary" 2>/dev/null) \
            || fail "the title did not appear"
    done
    stop_display
    median=$(printf "%s\n" "${times[@]}" | sort -n | sed -n "$((TITLE_STARTS / 2 + 1))p")
    printf "Start-up in the window: the title %s ms after the program's start (median of %d: %s), budget %d ms%s\n" \
        "$median" "$TITLE_STARTS" "${times[*]}" "$TITLE_BUDGET_MS" \
        "$(awk -v m="$median" -v b="$TITLE_BUDGET_MS" 'BEGIN { if (m > b) print "  over budget" }')"
}

report_header
title_play_and_pause
watch_busy_night
big_screens
title_start_up
