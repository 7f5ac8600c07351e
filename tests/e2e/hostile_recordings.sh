#!/bin/bash
# Hostile recordings given to --watch, as players share them: each refused
# with one line and exit code 2 before the program opens the display (one of
# newer rules or a newer format among them), or its playable part shown to
# its end; an --at past the game's real end refused
# with one line and code 2 before any window is shown, even after a thousand
# games run unseen; and SIGTERM during the survey of a long recording within
# the limits ends the program by the signal within 0.1 s; a lost display
# ends that survey at once too, and the close button the showing after one.
# Usage: hostile_recordings.sh GAME_BINARY DATA_DIR CLOSE_WINDOW
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW" "$@"
close_window=$(readlink -f "$3")

readonly REFUSAL_SECONDS=10  # only a hang: a refusal takes milliseconds
readonly SIGNAL_SECONDS=0.1
readonly SURVEY_STOP_SECONDS=0.5  # a third of the survey's time: it stopped early, or at once
readonly MOST_SURVEYED_PASSES=16777216

# The X server notes each client that connects, with its pid.
start_display "$SCREEN_GEOMETRY" -audit 4

recordings="$work/recordings"
mkdir -p "$recordings"
{
    printf 'wait 5\nhold 1 P\n'
    for ((n = 0; n < 22; n++)); do echo "wait 100000000"; done
} > "$recordings/overflow.txt"
printf 'wait 10\n\033]2;owned\007 1\n' > "$recordings/title.txt"
printf '# a session\ngame\nwait 10\n' > "$recordings/game_first.txt"
printf 'wait 1\n#%01025d\n' 0 > "$recordings/long_line.txt"
printf '# duskdigger recording 1 rules 999\nwait 10\n' > "$recordings/newer_rules.txt"
printf '# duskdigger recording 999 rules 1\nwait 10\n' > "$recordings/newer_format.txt"
truncate -s 64G "$recordings/sparse.txt"
truncate -s 2G "$recordings/two_gigabytes.txt"

# Each: the file, the arguments after it, and a part of its one line.
refused=(
    "overflow.txt||overflow.txt:3: its game runs past $MOST_SURVEYED_PASSES passes"
    'title.txt||title.txt:2: unknown command '\''\e]2;owned\x07'\'
    "game_first.txt||game_first.txt:2: game comes first"
    "long_line.txt||long_line.txt:2: a line longer than 1024 bytes"
    "newer_rules.txt||newer_rules.txt:1: recorded by a newer version of the game (recording 1 rules 999; this one plays up to recording"
    "newer_format.txt|--game 1|newer_format.txt:1: recorded by a newer version of the game (recording 999 rules 1; this one plays up to recording"
    "sparse.txt||sparse.txt is not a recording: it is larger than 4 MB"
    "two_gigabytes.txt||two_gigabytes.txt is not a recording: it is larger than 4 MB"
)

# The one line on standard error, starting "duskdigger: " and holding WHAT.
expect_one_line() {
    local what=$1 label=$2 errors
    errors=$(game_errors)
    [ "$(wc -l < "$game_err")" -eq 1 ] || fail "$label: standard error is not one line: $errors"
    [[ $errors == "duskdigger: "*"$what"* ]] || fail "$label: the line is not about '$what': $errors"
    ! grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$game_err" || fail "$label: the line holds control characters: $errors"
}

for row in "${refused[@]}"; do
    IFS="|" read -r file arguments what <<< "$row"
    label="--watch $file $arguments"
    since=$(moment)
    # shellcheck disable=SC2086  # the arguments are words
    launch_game --watch "$recordings/$file" $arguments
    pid=$game_pid
    wait_for_end "$since" "$REFUSAL_SECONDS" || fail "$label: still running after $REFUSAL_SECONDS s"
    [ "$exit_code" -eq 2 ] || fail "$label: exit code $exit_code, not 2: $(game_errors)"
    expect_one_line "$what" "$label"
    ! grep -q "pid=$pid " "$work/xvfb$trial.log" || fail "$label: the program connected to the display"
    step "$label: refused in $end_seconds s before the display: $(game_errors)"
done

# The playable part shown: the end line of a second and a half of play (the
# rest of the script), after a byte-order mark and CRLF line ends, or with a
# warning that a cut last line is left out.
printf '\xef\xbb\xbfwait 60\r\nhold 30 RIGHT\r\n' > "$recordings/bom_crlf.txt"
printf 'wait 60\nhold 30 RIGHT\nhold 5 RIG' > "$recordings/cut.txt"
for file in bom_crlf.txt cut.txt; do
    label="--watch $file"
    start_game --watch "$recordings/$file"
    since=$(moment)
    wait_for_end "$since" "$START_SECONDS" || fail "$label: still showing after $START_SECONDS s"
    [ "$exit_code" -eq 0 ] || fail "$label: exit code $exit_code: $(game_errors)"
    end=$(cat "$game_out")
    [[ $end =~ ^#\ end\ frame\ 90\ cause\ quit\  ]] || fail "$label: the showing did not end at frame 90: $end"
    if [ "$file" = cut.txt ]; then
        expect_one_line "cut.txt:3: its last line is cut short: left out, the rest is shown" "$label"
    else
        [ -z "$(game_errors)" ] || fail "$label: $(game_errors)"
    fi
    step "$label: shown to its end: ${end#\# end }"
done

# Every window mapped on the screen from now on, as the server tells it: xev
# watching the root window, waited for until the server has its connection.
watch_windows_mapped() {
    xev -root -event substructure > "$work/windows$trial.log" 2>&1 &
    xev_pid=$!
    local deadline=$((SECONDS + START_SECONDS))
    until grep -q "pid=$xev_pid " "$work/xvfb$trial.log"; do
        [ $SECONDS -le $deadline ] || fail "xev did not connect within $START_SECONDS s"
        sleep 0.05
    done
}

stop_watching_windows() {
    kill "$xev_pid"
    wait "$xev_pid" 2>/dev/null
}

# The game ends (ESC held) long before the passes the script holds; in the
# second recording, after a thousand games run unseen before it.
printf 'hold 8 ESC\nwait 600\n' > "$recordings/ends_early.txt"
{
    for ((n = 1; n < 1000; n++)); do printf 'hold 8 ESC\ngame\n'; done
    printf 'hold 8 ESC\nwait 600\n'
} > "$recordings/ends_early_last.txt"
for row in "ends_early.txt|1" "ends_early_last.txt|1000"; do
    IFS="|" read -r file game_number <<< "$row"
    label="--watch $file --game $game_number --at 0:05"
    watch_windows_mapped
    launch_game --watch "$recordings/$file" --game "$game_number" --at 0:05
    since=$(moment)
    wait_for_end "$since" "$START_SECONDS" || fail "$label: still running after $START_SECONDS s"
    stop_watching_windows
    [ "$exit_code" -eq 2 ] || fail "$label: exit code $exit_code, not 2: $(game_errors)"
    expect_one_line "--at 0:05 is past the end of game $game_number of $recordings/$file, which lasts 0:00" "$label"
    [ -z "$(cat "$game_out")" ] || fail "$label: the showing printed $(cat "$game_out")"
    ! grep -q MapNotify "$work/windows$trial.log" || fail "$label: a window was shown before the refusal"
    step "$label: refused in $end_seconds s with no window ever shown: $(game_errors)"
done

# The shell tells a program ended by a signal from one exiting with 128 and
# the signal's number no better than by that number: the program runs under
# perl (always at hand), which writes how it ended, "signal N" or "exit N",
# into the file its first argument names.
readonly HOW_IT_ENDED='my $how = shift; my $pid = fork // die; exec @ARGV or exit 127 if !$pid;
waitpid($pid, 0); open(my $out, ">", $how) or die; print $out ($? & 127 ? "signal " . ($? & 127) : "exit " . ($? >> 8));'

# Waits until PID has run SECONDS of CPU: past its loading (a fifth of a
# second), into the survey, which opens no window.
wait_for_cpu() {
    local pid=$1 ticks stat deadline=$((SECONDS + START_SECONDS))
    ticks=$(awk -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%d", s * hz }')
    while { read -r stat < "/proc/$pid/stat"; } 2>/dev/null; do
        read -r -a stat <<< "${stat##*) }"
        [ $((stat[11] + stat[12])) -lt "$ticks" ] || return 0
        [ $SECONDS -le $deadline ] || fail "the program did not reach its survey within $START_SECONDS s"
        sleep 0.02
    done
    fail "the program ended before its survey: $(game_errors)"
}
readonly SURVEY_CPU_SECONDS=0.6

# Sixteen million passes paused: the survey runs about a second and a half,
# then the --at past the game's end would be refused.
printf 'wait 5\nhold 1 P\nwait 16770000\nhold 8 ESC\nwait 1000\n' > "$recordings/long_pause.txt"
game_program=perl
launch_game -e "$HOW_IT_ENDED" "$work/how_it_ended" "$game_binary" --watch "$recordings/long_pause.txt" --at 4658:30
game_program=""
sleep 0.1
program_pid=$(cat "/proc/$game_pid/task/$game_pid/children" 2>/dev/null)
program_pid=${program_pid%% *}
[ -n "$program_pid" ] || fail "the program under perl is not found"
wait_for_cpu "$program_pid" "$SURVEY_CPU_SECONDS"
own_child "$game_pid" || fail "the survey was over before the signal: $(game_errors)"
since=$(moment)
kill -TERM "$program_pid"
wait_for_end "$since" 5 || fail "SIGTERM during the survey: still running after 5 s"
[ "$(cat "$work/how_it_ended")" = "signal 15" ] ||
    fail "SIGTERM during the survey: the program did not die by the signal: $(cat "$work/how_it_ended")"
[ -z "$(game_errors)" ] || fail "SIGTERM during the survey: the survey had ended: $(game_errors)"
awk -v took="$end_seconds" -v most="$SIGNAL_SECONDS" 'BEGIN { exit !(took <= most) }' ||
    fail "SIGTERM during the survey took $end_seconds s, more than $SIGNAL_SECONDS s"
step "SIGTERM during the survey: ended by the signal in $end_seconds s"

# The close button during a showing's first picture, paused at its --at, and
# the display's loss during a survey, which has no window yet: the program
# ends as each ends a game (code 0; code 1 with the lost display's line), the
# survey long before it would have, its refusal never printed.
for how in "the close button" "a lost display"; do
    if [ "$how" = "the close button" ]; then
        when="the first picture"
        start_game --watch "$recordings/long_pause.txt" --at 0:00
        sleep 0.4
    else
        when="the survey"
        launch_game --watch "$recordings/long_pause.txt" --at 4658:30
        wait_for_cpu "$game_pid" "$SURVEY_CPU_SECONDS"
    fi
    own_child "$game_pid" || fail "the program ended before $how: $(game_errors)"
    since=$(moment)
    if [ "$how" = "the close button" ]; then
        "$close_window" || fail "the close request could not be sent"
        expected_code=0 expected_errors=""
    else
        kill -KILL "$xvfb_pid"
        expected_code=1 expected_errors="duskdigger: lost the connection to the display"
    fi
    wait_for_end "$since" 5 || fail "$how during $when: still running after 5 s"
    [ "$exit_code" -eq "$expected_code" ] || fail "$how during $when: exit code $exit_code: $(game_errors)"
    [ "$(game_errors)" = "$expected_errors" ] || fail "$how during $when: standard error is: $(game_errors)"
    awk -v took="$end_seconds" -v most="$SURVEY_STOP_SECONDS" 'BEGIN { exit !(took <= most) }' ||
        fail "$how during $when took $end_seconds s, more than $SURVEY_STOP_SECONDS s"
    step "$how during $when: the program ended in $end_seconds s"
done
stop_display KILL

echo "PASS"
