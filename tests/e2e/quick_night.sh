#!/bin/bash
# The quick night in a real window: a game recorded with TAB held from a
# short walk on (by day it does nothing), the digger's sleep runs about four
# times faster than the day on the wall clock, P pauses it at once with TAB
# held, and the recording replays headless to the state the game ended in
# (its close button mid-morning).
# The passes played are read from the recording as it is written (a run of
# passes each 60), the night's passes from its replay.
# Usage: quick_night.sh GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR CLOSE_WINDOW REPLAY_BINARY" "$@"
close_window=$(readlink -f "$3")
replay_binary=$(readlink -f "$4")
recording="$work/night.txt"
samples="$work/samples.txt"  # "MOMENT PASSES" each time the recording was read

readonly LEFT_SECONDS=4.8  # the walk left that, on the first day's ground, keeps the digger alive at night
readonly DAY_AND_NIGHT_PASSES=4064  # a day and a night of the game, at 60 passes a second
readonly NIGHTFALL_PASSES=2032      # the day's clock runs the same whatever the keys
readonly PAUSE_AFTER_PASSES=240     # a second of the quick night
readonly MORNING_PASSES=300
readonly HANG_SECONDS=150  # a day at 1x, a night at 1x, and slack: only a hang takes longer

# The passes the recording holds so far.
recorded_passes() {
    awk '$1 == "wait" || $1 == "hold" { passes += $2 } END { print passes + 0 }' "$recording" 2>/dev/null
}

# The first moment in the samples at which the recording held PASSES or more.
moment_at() {
    awk -v passes="$1" '$2 >= passes { print $1; exit }' "$samples"
}

step "a game recorded, TAB held after a walk left"
start_display
start_game --record "$recording"
enter_play
hold_key Left "$LEFT_SECONDS"
xdotool keydown Tab
: > "$samples"
start=$(recorded_passes)
deadline=$((SECONDS + HANG_SECONDS))
while :; do
    passes=$(recorded_passes)
    echo "$(moment) $passes" >> "$samples"
    [ "$passes" -lt $((start + DAY_AND_NIGHT_PASSES + MORNING_PASSES)) ] || break
    # Early in the night, P with TAB still held pauses at once, and plays on.
    if [ -z "${resumed_at:-}" ] && [ "$passes" -ge $((NIGHTFALL_PASSES + PAUSE_AFTER_PASSES)) ]; then
        hold_key p 0.15
        two_shots paused-quick-night
        changed=$(differing_pixels "$first" "$second")
        [ "$changed" -eq 0 ] 2>/dev/null || fail "P with TAB held at night: the picture changed while paused ($changed pixels)"
        missing=$(banner_missing_pixels "$second")
        [ "$missing" -eq 0 ] 2>/dev/null || fail "P with TAB held at night: no PAUSED banner ($missing of its pixels missing)"
        hold_key p 0.15
        resumed_at=$(recorded_passes)
        step "P with TAB held at night paused at once: the same picture for $HELD_SECONDS s under the PAUSED banner; P again played on"
    fi
    # Mid-night, the quick night is shown: a picture, not a black or stale window.
    if [ -z "${night_shot:-}" ] && [ "$passes" -ge $((DAY_AND_NIGHT_PASSES * 3 / 4)) ]; then
        screenshot quick-night
        night_shot=$shot
        ! all_black "$night_shot" || fail "the quick night shows a black window"
    fi
    own_child "$game_pid" || fail "the program ended during the day or the night: $(game_errors)"
    [ $SECONDS -le $deadline ] || fail "a day and a night were not played within $HANG_SECONDS s ($passes passes)"
    sleep 0.05
done
xdotool keyup Tab
since=$(moment)
"$close_window" || fail "the close request could not be sent"
wait_for_end "$since" 5 || fail "the close button did not end the game within 5 s"
[ "$exit_code" -eq 0 ] || fail "the game ended with exit code $exit_code: $(game_errors)"
stop_display
end=$(grep '^# end ' "$recording") || fail "the recording holds no end line"
[ "$(end_word "$end" cause)" = quit ] || fail "the game did not end by the close button: $end"
grep -qi 'tab' "$recording" && fail "the recording holds TAB: $(grep -i tab "$recording" | head -n 1)"
step "recorded: ${end#\# end }"

step "the recording replayed headless"
replay_headless "$replay_binary" "$recording" "$work/replay.txt"
expect_replay_runs_to_quit "$end" "$work/replay.txt"
step "the replay ends where the game ended: frame $(end_word "$end" frame), world_x $(end_word "$end" world_x), day_number $(end_word "$end" day_number)"
# The night asleep: from nightfall to the first pass he is no longer asleep
# (the dawn, or caught); number() reads a field of a replay line.
read -r nightfall night_end < <(awk '
    function number(name) { return match($0, "\"" name "\":-?[0-9]+") ? substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3) : "" }
    number("is_night") == -1 && !fell { fell = number("frame") }
    fell && number("hero_pose") != 16 { print fell, number("frame"); exit }' "$work/replay.txt")
[ -n "${night_end:-}" ] || fail "the replay holds no night that ended"
if grep -q "^{\"frame\":$night_end,.*\"is_night\":0" "$work/replay.txt"; then how=dawn; else how="the digger caught"; fi
# Measured from a little after the pause ended, the recording written on by then.
night_from=$((resumed_at + 120))
[ "$night_end" -gt $((night_from + 600)) ] || fail "too short a night left to measure: passes $night_from to $night_end"
night_passes=$((night_end - night_from))

# The day's own pace, 1x, from the samples well inside it.
day_from=$((start + 120))
day_to=$((nightfall - 120))
[ "$day_to" -gt $((day_from + 600)) ] || fail "too short a day to measure: passes $day_from to $day_to"
day_seconds_micro=$(($(moment_at "$day_to") - $(moment_at "$day_from")))
night_micro=$(($(moment_at "$night_end") - $(moment_at "$night_from")))
# The night at the day's pace: its passes over the day's passes a microsecond.
night_at_1x_micro=$((night_passes * day_seconds_micro / (day_to - day_from)))
ratio_thousandths=$((night_micro * 1000 / night_at_1x_micro))
figures="the night asleep from nightfall at frame $nightfall; of it, $night_passes passes (frames $night_from to $night_end, ended by $how) took $((night_micro / 1000)) ms, at the day's pace it takes $((night_at_1x_micro / 1000)) ms: $ratio_thousandths/1000"
[ "$ratio_thousandths" -ge 150 ] && [ "$ratio_thousandths" -le 400 ] || fail "$figures, not between 150 and 400"
step "$figures"
echo "PASS"
