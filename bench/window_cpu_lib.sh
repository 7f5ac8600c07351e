# The window benchmarks' measure of a program's share of one core (its CPU
# time from /proc), and the two scenes they both time: a walk by day
# played with the keys, and the busy night watched from its script.
# Sourced after tests/e2e/window_lib.sh and its window_setup; the scenes read
# the framerate with the tool the sourcing script names in $read_framerate_tool.

readonly MEASURE_SECONDS=5
clock_ticks=$(getconf CLK_TCK)
busy_night_script=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/busy_night.txt

# How measure_cpu reads a process's CPU time so far, in microseconds (one of
# the two readers below), and the decimals it gives a share in per cent.
cpu_time=cpu_ticks_time
share_decimals=1

# Its user and system time from /proc/PID/stat, in whole clock ticks (10 ms
# at 100 a second: 0.2% of a core over a 5-second look).
cpu_ticks_time() {
    local stat fields
    stat=$(< "/proc/$1/stat")
    # The fields after the command name, whose brackets may hold spaces.
    read -r -a fields <<< "${stat##*) }"
    echo $(((fields[11] + fields[12]) * 1000000 / clock_ticks))
}

# The run time of each of its threads, in nanoseconds from
# /proc/PID/task/*/schedstat, summed: the figure the kernel divides into
# user and system time, without their ticks' steps. A thread that ends
# takes its time with it: the scenes measured keep theirs.
cpu_run_time() {
    local file run total=0
    for file in "/proc/$1"/task/*/schedstat; do
        { read -r run _ < "$file"; } 2>/dev/null && total=$((total + run))
    done
    echo $((total / 1000))
}

# The share of one core, in per cent with share_decimals, that each PID uses over
# the next SECONDS, all over the same interval; printed in order, space-separated.
measure_cpu() {
    local seconds=$1 start took i
    shift
    local pids=("$@") before=() shares=()
    for ((i = 0; i < ${#pids[@]}; i++)); do
        before[i]=$("$cpu_time" "${pids[i]}")
    done
    start=$(moment)
    sleep "$seconds"
    took=$(($(moment) - start))
    for ((i = 0; i < ${#pids[@]}; i++)); do
        shares[i]=$(awk -v used=$(($("$cpu_time" "${pids[i]}") - before[i])) -v us="$took" \
            -v decimals="$share_decimals" 'BEGIN { printf "%.*f", decimals, 100 * used / us }')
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
