# The window benchmarks' measure of a program's share of one core (user and
# system time from /proc), and the two scenes they both time: a walk by day
# played with the keys, and the busy night watched from its script.
# Sourced after tests/e2e/window_lib.sh and its window_setup; the scenes read
# the framerate with the tool the sourcing script names in $read_framerate_tool.

readonly MEASURE_SECONDS=5
clock_ticks=$(getconf CLK_TCK)
busy_night_script=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/busy_night.txt

# User and system time of process PID so far, in clock ticks.
cpu_ticks() {
    local stat fields
    stat=$(< "/proc/$1/stat")
    # The fields after the command name, whose brackets may hold spaces.
    read -r -a fields <<< "${stat##*) }"
    echo $((fields[11] + fields[12]))
}

# The share of one core, in per cent with one decimal, that each PID uses over
# the next SECONDS, all over the same interval; printed in order, space-separated.
measure_cpu() {
    local seconds=$1 start took i
    shift
    local pids=("$@") before=() shares=()
    for ((i = 0; i < ${#pids[@]}; i++)); do
        before[i]=$(cpu_ticks "${pids[i]}")
    done
    start=$(moment)
    sleep "$seconds"
    took=$(($(moment) - start))
    for ((i = 0; i < ${#pids[@]}; i++)); do
        shares[i]=$(awk -v ticks=$(($(cpu_ticks "${pids[i]}") - before[i])) -v hz="$clock_ticks" -v us="$took" \
            'BEGIN { printf "%.1f", 100 * ticks / hz / (us / 1e6) }')
    done
    echo "${shares[*]}"
}

# In a game just entered (enter_play): the framerate text shown with F2, then
# the hero walking right, RIGHT held down, while the game's and the X server's
# shares are measured; they go to shares, the framerate the window shows at the
# end to framerate (empty when unread).
walk_right_measured() {
    show_framerate
    sleep 1.5  # a whole second counted with the text shown
    xdotool keydown Right
    read -r -a shares <<< "$(measure_cpu "$MEASURE_SECONDS" "$game_pid" "$xvfb_pid")"
    screenshot walking
    xdotool keyup Right
    framerate=$(read_framerate "$shot")
}

# On a display of its own, LISTEN (duskdigger-listen, which shows a developer's
# script) started on the busy night: day 30's full wave walking into rows of
# bombs, blasts going off, the framerate text on from the script. Measured and
# read into shares and framerate as walk_right_measured does; the program is
# left running.
busy_night_measured() {
    game_program=$1
    start_game "$busy_night_script"
    game_program=""
    sleep 2  # into the night, the wave out of the ground
    read -r -a shares <<< "$(measure_cpu "$MEASURE_SECONDS" "$game_pid" "$xvfb_pid")"
    screenshot busy-night
    framerate=$(read_framerate "$shot")
}
