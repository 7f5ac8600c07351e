# The game in a real X window, for the desktop tests and the window benchmark:
# a private X server per trial, the program started in a folder of its own,
# held keys, screenshots, and how and when the program ended.
# Sourced; the sourcing script calls window_setup "GAME_BINARY DATA_DIR ..." "$@" first.

game_pid=""
game_env=()  # VARIABLE=VALUE words the program starts with, besides its private HOME
game_program=""  # the program start_game starts, when not GAME_BINARY
run_without_data=""  # when set, start_game's fresh folder holds no data files
xvfb_pid=""
game_window=""
exit_code=""
end_seconds=""
trial=0

# The screen the game's 800x600 window sits in, centred; start_game sets
# WINDOW_CROP to where the window is on it.
readonly SCREEN_GEOMETRY=1024x768x24
WINDOW_CROP=800x600+112+84
readonly START_SECONDS=30  # from starting the program to its title, on a loaded machine
readonly SCREEN_SECONDS=15  # for one screen to follow another after a key
readonly SIMILAR_PIXELS=2400  # one per cent of the window: a screen shown, give or take its animations
readonly HELD_SECONDS=1
readonly MOVED_PIXELS=1000  # far fewer than a second of play changes, RIGHT held or not

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and logs kept in $work" >&2
    keep_work=1
    exit 1
}

step() {
    echo "== $*"
}

window_cleanup() {
    stop_game
    stop_display KILL
    [ -n "${keep_work:-}" ] || rm -rf "$work"
}

# Checks the script's arguments against USAGE (their names, the program and
# the data folder first: exit code 2 with the usage line when they do not
# match), checks the program and the data, and makes the scratch folder, with
# a HOME whose ALSA device records to a file instead of looking for a sound card.
window_setup() {
    local usage=$1
    shift
    local -a names
    read -r -a names <<< "$usage"
    if [ $# -ne ${#names[@]} ]; then
        echo "usage: $0 $usage" >&2
        exit 2
    fi
    game_binary=$(readlink -f "$1")
    data_dir=$(readlink -f "$2")
    [ -x "$game_binary" ] || { echo "$game_binary is not a program" >&2; exit 2; }
    [ -f "$data_dir/intro.bmp" ] || { echo "$data_dir holds no data files" >&2; exit 2; }
    work=$(mktemp -d /tmp/duskdigger-window.XXXXXX)
    trap window_cleanup EXIT
    mkdir -p "$work/home"
    cat > "$work/home/.asoundrc" <<EOF
pcm.!default { type plug; slave { pcm "capfile"; format S16_LE; rate 44100; channels 2 } }
pcm.capfile { type file; slave.pcm "null"; file "$work/capture.wav"; format "wav" }
EOF
}

# A private X server on the first free display number (its screen GEOMETRY, or
# SCREEN_GEOMETRY's, and any further ARGUMENTS for the server); DISPLAY points at it.
# Left alone, the server resets whenever its last client leaves, and a program
# started again just after another ended (or after xdotool's last call) can
# connect during the reset and lose its connection at once: -noreset. The
# server's log, kept with a failed test's files, notes each client's coming
# and going: whether the server outlived a program that lost its display.
start_display() {
    trial=$((trial + 1))
    local number_file="$work/display$trial" geometry=${1:-$SCREEN_GEOMETRY}
    shift $(($# > 0 ? 1 : 0))
    Xvfb -displayfd 1 -screen 0 "$geometry" -nolisten tcp -noreset -audit 1 "$@" > "$number_file" 2> "$work/xvfb$trial.log" &
    xvfb_pid=$!
    local deadline=$((SECONDS + START_SECONDS))
    # The server writes its display number once it accepts clients.
    until grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; do
        own_child "$xvfb_pid" || fail "the X server did not start (see $work/xvfb$trial.log)"
        [ $SECONDS -le $deadline ] || fail "the X server did not start within $START_SECONDS s"
        sleep 0.05
    done
    export DISPLAY=":$(cat "$number_file")"
}

# Whether PID is still running as this script's own child. The shell takes
# an ended child's status at once, which frees its pid, and on a busy machine
# pids come round again within seconds: a signal sent later to that pid could
# reach another program, such as another test's X server.
own_child() {
    local stat state parent
    { read -r stat < "/proc/$1/stat"; } 2>/dev/null || return 1
    read -r state parent _ <<< "${stat##*) }"
    [ "$parent" = "$BASHPID" ] && [ "$state" != Z ]
}

# Ends the X server with the given signal (TERM by default) and waits for it.
stop_display() {
    local signal=${1:-TERM}
    [ -n "$xvfb_pid" ] || return 0
    ! own_child "$xvfb_pid" || kill -"$signal" "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
}

# Starts the program with the given arguments in a fresh folder holding the
# data files (where a core file would land); game_pid is the program's own.
launch_game() {
    run_dir="$work/run$trial"
    mkdir -p "$run_dir"
    [ -n "$run_without_data" ] || ln -sf "$data_dir"/*.bmp "$data_dir"/*.ogg "$run_dir"/
    game_out="$work/game$trial.out"
    game_err="$work/game$trial.err"
    (cd "$run_dir" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DUSKDIGGER_DATA HOME="$work/home" \
        "${game_env[@]}" "${game_program:-$game_binary}" "$@") > "$game_out" 2> "$game_err" &
    game_pid=$!
}

# Starts the program as launch_game does, and waits for its window.
start_game() {
    launch_game "$@"
    local deadline=$((SECONDS + START_SECONDS))
    game_window=""
    while [ -z "$game_window" ]; do
        own_child "$game_pid" || fail "the program ended before its window appeared: $(cat "$game_err")"
        [ $SECONDS -le $deadline ] || fail "no window named \"Dusk Digger\" appeared within $START_SECONDS s"
        sleep 0.1
        game_window=$(xdotool search --name '^Dusk Digger$' 2>/dev/null | head -n 1)
    done
    wait_for_window_centred
    # Without a window manager the keys go to the window under the pointer.
    xdotool mousemove $((window_x + window_width / 2)) $((window_y + window_height / 2))
}

# Whether two places are within a window frame's width of each other.
near() {
    local apart=$(($1 - $2))
    [ "${apart#-}" -le 32 ]
}

# Reads the window's place and size into window_x, window_y, window_width and
# window_height.
read_window_geometry() {
    local info
    info=$(xwininfo -id "$game_window" 2>/dev/null) || return 1
    window_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    window_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
    window_width=$(sed -n 's/.*Width: *//p' <<< "$info")
    window_height=$(sed -n 's/.*Height: *//p' <<< "$info")
    [ -n "$window_x" ] && [ -n "$window_height" ]
}

# Waits until the window stands centred on the screen (give or take a window
# manager's frame), where the program moves it once it has its size; the
# screenshots are taken there.
wait_for_window_centred() {
    local deadline=$((SECONDS + START_SECONDS)) screen_width screen_height
    read -r screen_width screen_height < <(xwininfo -root | sed -n 's/.*Width: *//p; s/.*Height: *//p' | tr '\n' ' ')
    until read_window_geometry && near "$window_x" $(((screen_width - window_width) / 2)) \
        && near "$window_y" $(((screen_height - window_height) / 2)); do
        [ $SECONDS -le $deadline ] || fail "the window did not come to the screen's centre: $window_width x $window_height at $window_x,$window_y"
        sleep 0.05
    done
    WINDOW_CROP="${window_width}x${window_height}+${window_x}+${window_y}"
}

# Ends the program if it still runs.
stop_game() {
    [ -n "$game_pid" ] || return 0
    ! own_child "$game_pid" || kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
}

# Now, in microseconds.
moment() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# Waits up to SECONDS for the program to end. Sets exit_code, and end_seconds to
# the time it took since SINCE (a moment); false if it still runs. The shell's
# own note on how the program ended would only repeat exit_code: it is dropped.
wait_for_end() {
    local since=$1 seconds=$2
    local limit=$((since + seconds * 1000000)) took
    {
        while own_child "$game_pid"; do
            [ "$(moment)" -le "$limit" ] || return 1
            sleep 0.02
        done
        took=$(($(moment) - since))
        wait "$game_pid"
        exit_code=$?
    } 2>/dev/null
    end_seconds=$(printf "%d.%02d" $((took / 1000000)) $((took % 1000000 / 10000)))
    game_pid=""
}

# Core dumps on, so that a crash on the way out leaves a core file next to the program.
enable_core_dumps() {
    ulimit -c unlimited || fail "core dumps cannot be enabled"
    local pattern
    pattern=$(cat /proc/sys/kernel/core_pattern)
    case $pattern in
        '|'* | /*) step "this machine sends core dumps to $pattern: only the exit status can show one" ;;
    esac
}

expect_no_core() {
    local cores
    cores=$(find "$run_dir" -maxdepth 1 -name 'core*' ! -type l)
    [ -z "$cores" ] || fail "$1 left a core dump: $cores"
}

# What the program wrote on standard error: nothing, when all is well.
game_errors() {
    cat "$game_err"
}

# Holds a key long enough for the game's once-per-frame look at the keys.
hold_key() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# The sound the program makes, as window_setup's ALSA device records it: RATE
# pairs of left and right a second, in real time.
readonly RATE=44100

# The capture as signed 16-bit values, left and right a line.
sample_pairs() {
    sox --ignore-length "$1" -t s16 - 2>/dev/null | od -An -v -td2 -w4
}

# The first pair (counted from 0) with a value beyond 1 LSB, or nothing.
first_sound() {
    sample_pairs "$1" | awk '$1 > 1 || $1 < -1 || $2 > 1 || $2 < -1 { print NR - 1; exit }'
}

# How many pairs a capture holds by now.
captured_pairs() {
    local bytes
    bytes=$(stat -c %s "$1" 2>/dev/null || echo 0)
    echo $(((bytes > 44 ? bytes - 44 : 0) / 4))
}

shot_count=0
# A screenshot of the game's window, uncompressed (quick to write and read),
# named after LABEL; its file name goes to $shot.
screenshot() {
    shot_count=$((shot_count + 1))
    shot="$work/shot$shot_count-$1.ppm"
    # A loaded machine's server now and then refuses one read of the screen;
    # a server that is gone refuses every try.
    local try
    for try in 1 2 3; do
        import -window root -crop "$WINDOW_CROP" +repage "$shot" 2>/dev/null && return 0
        sleep 0.2
    done
    fail "no screenshot could be taken"
}

# Two screenshots HELD_SECONDS apart, with KEY held down over both if one is
# given; they go to $first and $second.
two_shots() {
    local label=$1 key=${2:-}
    [ -z "$key" ] || xdotool keydown "$key"
    sleep 0.2
    screenshot "$label-first"
    first=$shot
    sleep "$HELD_SECONDS"
    screenshot "$label-second"
    second=$shot
    [ -z "$key" ] || xdotool keyup "$key"
}

# The number of pixels that differ between two pictures, within GEOMETRY of both
# (the whole window by default); FUZZ (a percentage) forgives small colour changes.
differing_pixels() {
    local first=$1 second=$2 geometry=${3:-$WINDOW_CROP} fuzz=${4:-0}
    compare -metric AE -fuzz "$fuzz%" "$first[$geometry]" "$second[$geometry]" null: 2>&1 | cut -d' ' -f1
}

readonly BANNER_PLACE=+200+150  # the PAUSED banner's, in the middle of the 800x600 picture
readonly BANNER_GEOMETRY=400x300$BANNER_PLACE

# The banner's pixels, its magenta transparent, laid over an 800x600 screenshot
# at its place: nothing changes when the screenshot already shows it.
banner_missing_pixels() {
    convert "$1" \( "$data_dir/paused.bmp" -transparent '#ff00ff' \) -geometry "$BANNER_PLACE" -composite \
        "$work/with-banner.ppm"
    differing_pixels "$1" "$work/with-banner.ppm" "$BANNER_GEOMETRY"
}

# Waits up to SECONDS until the window shows PICTURE within GEOMETRY, or fails
# saying WHAT did not appear.
wait_for_screen() {
    local picture=$1 geometry=$2 seconds=$3 what=$4
    local deadline=$((SECONDS + seconds)) count=""
    while [ $SECONDS -le $deadline ]; do
        own_child "$game_pid" || fail "the program ended while waiting for $what"
        screenshot "${what// /-}"
        count=$(differing_pixels "$shot" "$picture" "$geometry" 3)
        [ "$count" -le "$SIMILAR_PIXELS" ] 2>/dev/null && return 0
        sleep 0.3
    done
    fail "$what did not appear ($count pixels differ from $(basename "$picture"))"
}

# The title's picture left of its key legend and above the line of a game
# offered to continue (y 466), which nothing covers.
wait_for_title() {
    wait_for_screen "$data_dir/intro.bmp" 520x460+0+0 "$START_SECONDS" "the title screen"
}

wait_for_story() {
    wait_for_screen "$data_dir/introtext.bmp" "$WINDOW_CROP" "$SCREEN_SECONDS" "the story screen"
}

# Whether a picture is black all over.
all_black() {
    [ "$(convert "$1" -format '%[fx:maxima>0]' info:)" = 0 ]
}

# From the title through the story screen into a game, a second into it. A
# game shows black until its first picture: on a loaded machine that can be
# a second or more.
enter_play() {
    wait_for_title
    hold_key Return 0.2
    wait_for_story
    hold_key Return 0.2
    local deadline=$((SECONDS + SCREEN_SECONDS)) count=0
    while [ "$count" -le "$SIMILAR_PIXELS" ] 2>/dev/null || all_black "$shot"; do
        [ $SECONDS -le $deadline ] || fail "no game started after the story screen"
        own_child "$game_pid" || fail "the program ended instead of starting a game"
        sleep 0.3
        screenshot after-the-story
        count=$(differing_pixels "$shot" "$data_dir/introtext.bmp" "$WINDOW_CROP" 3)
    done
    sleep 1
}

# From the title, a game played a moment (walked far enough to be a run for
# the table) and given up with ESC, its summary left for the title, and ESC
# there: the program ends, exit_code says how.
give_up_a_game_and_quit() {
    enter_play
    hold_key Right 3
    hold_key Escape 0.5
    sleep 2.5
    hold_key space 0.2
    wait_for_title
    local since
    since=$(moment)
    hold_key Escape 0.3
    wait_for_end "$since" 5 || fail "ESC on the title did not end the program"
}

# A field of a JSON line: "name":value.
field() {
    grep -o "\"$2\":[^,}]*" <<< "$1" | head -n 1 | cut -d: -f2 | tr -d '"'
}

# A word of a "# end" line: the one after NAME.
end_word() {
    awk -v name="$2" '{ for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }' <<< "$1"
}

# Replays RECORDING headless with the replay driver REPLAY_BINARY, from the data
# folder as the program plays; its lines go to OUTPUT.
replay_headless() {
    local replay_binary=$1 recording=$2 output=$3
    (cd "$data_dir" && "$replay_binary" "$recording") > "$output" 2> "$output.err" ||
        fail "the replay driver refused $recording: $(cat "$output.err")"
}

# The replay's line for the frame of an end, and the end itself, agree on the state.
expect_state_of() {
    local end=$1 frame_line=$2 name
    for name in world_x world_y day_number kills; do
        [ "$(field "$frame_line" "$name")" = "$(end_word "$end" "$name")" ] ||
            fail "replayed, $name is $(field "$frame_line" "$name"), recorded as $(end_word "$end" "$name"): $end"
    done
}

# A game recorded up to the program's end (its END line's cause is "quit") replays
# to that frame, still running, in the state the line gives; REPLAYED is the
# replay driver's output.
expect_replay_runs_to_quit() {
    local end=$1 replayed=$2 final
    final=$(grep '^{"frame"' "$replayed" | tail -n 1)
    [ "$(field "$final" frame)" = "$(end_word "$end" frame)" ] ||
        fail "the replay ran out on frame $(field "$final" frame), the recording on frame $(end_word "$end" frame)"
    [ "$(field "$final" game_running)" = -1 ] || fail "the game ended in the replay, not in the recording"
    expect_state_of "$end" "$final"
}

# The framerate the game shows in screenshot SHOT, or nothing when it shows
# none, read by the benchmarks' reader the sourcing script names in
# $read_framerate_tool.
read_framerate() {
    convert "$1" "BMP3:$work/framerate.bmp"
    "$read_framerate_tool" "$work/framerate.bmp" 2>/dev/null
}

readonly FRAMERATE_TRIES=20

# F2 switches the framerate text at every pass that sees it held: quick taps,
# each seen by one pass or none, until the text shows.
show_framerate() {
    local try
    for ((try = 1; try <= FRAMERATE_TRIES; try++)); do
        xdotool key F2
        sleep 0.3
        screenshot framerate-shown
        [ -n "$(read_framerate "$shot")" ] && return 0
    done
    fail "F2 did not show the framerate text ($shot)"
}
