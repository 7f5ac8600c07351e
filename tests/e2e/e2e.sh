#!/bin/bash
# End-to-end run of the real program in a real X window: title, F3, story,
# a game, ESC back to the title, ESC to quit, the sound it made, and with no
# pad plugged in, not a word about a joystick.
# Usage: e2e.sh PATH/TO/duskdigger PATH/TO/data
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 GAME_BINARY DATA_DIR" >&2
    exit 2
fi

# The whole run happens on a private X server of its own.
if [ -z "${E2E_ON_PRIVATE_DISPLAY:-}" ]; then
    exec env E2E_ON_PRIVATE_DISPLAY=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi

game_binary=$(readlink -f "$1")
data_dir=$(readlink -f "$2")
work=$(mktemp -d /tmp/duskdigger-e2e.XXXXXX)
game_pid=""

finish() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and capture kept in $work" >&2
    exit 1
}

step() {
    echo "== $*"
}

# The picture sizes the title draws over its background.
size_of() {
    identify -format "%w %h" "$data_dir/$1"
}

# --- A working folder with the data, and a HOME whose ALSA device records to a file.
for needed in intro.bmp introtext.bmp on.bmp off.bmp version.bmp introscrolly.bmp intro_keys.bmp; do
    [ -f "$data_dir/$needed" ] || fail "$data_dir has no $needed"
done
cp "$data_dir"/*.bmp "$data_dir"/*.ogg "$work"/ 2>/dev/null
mkdir -p "$work/home"
capture="$work/capture.wav"
cat > "$work/home/.asoundrc" <<EOF
pcm.!default { type plug; slave { pcm "capfile"; format S16_LE; rate 44100; channels 2 } }
pcm.capfile { type file; slave.pcm "null"; file "$capture"; format "wav" }
EOF

shot_count=0
# Takes a screenshot of the game's 800x600 window (top-left of the screen); prints its file name.
screenshot() {
    shot_count=$((shot_count + 1))
    local file="$work/shot$shot_count-$1.png"
    import -window root "$work/full.png" 2>/dev/null || return 1
    convert "$work/full.png" -crop 800x600+0+0 +repage "$file"
    echo "$file"
}

# Pixels that differ between two pictures, with the regions given as
# "x0,y0 x1,y1" painted out of both first.
differing_pixels() {
    local first=$1 second=$2
    shift 2
    local masks=()
    for region in "$@"; do
        masks+=(-draw "rectangle $region")
    done
    convert "$first" -fill black "${masks[@]}" "$work/a.png"
    convert "$second" -fill black "${masks[@]}" "$work/b.png"
    compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}

# A region of a picture, as a file.
region_of() {
    local picture=$1 geometry=$2 name=$3
    convert "$picture" -crop "$geometry" +repage "$work/$name.png"
    echo "$work/$name.png"
}

# Holds a key down long enough for the game's per-frame poll to see it.
hold_key() {
    local name=$1 seconds=$2
    xdotool keydown "$name"
    sleep "$seconds"
    xdotool keyup "$name"
}

read -r indicator_w indicator_h <<< "$(size_of on.bmp)"
read -r version_w version_h <<< "$(size_of version.bmp)"
read -r band_w band_h <<< "$(size_of introscrolly.bmp)"
# What the title draws over intro.bmp: the key legend, the story indicator, the version label, the band,
# and once a game has been played, the best run's line.
title_overlays=(
    "536,16 791,160"
    "24,578 699,599"
    "752,141 $((752 + indicator_w - 1)),$((141 + indicator_h - 1))"
    "716,580 $((716 + version_w - 1)),$((580 + version_h - 1))"
    "0,528 799,$((528 + band_h - 1))"
)
indicator_geometry="${indicator_w}x${indicator_h}+752+141"
ALLOWED=2400  # one per cent of the 800x600 picture

# Waits until the screen shows `picture` (up to `seconds`), outside the given regions.
wait_for_picture() {
    local picture=$1 seconds=$2 label=$3
    shift 3
    local deadline=$((SECONDS + seconds)) shot count
    while [ $SECONDS -le $deadline ]; do
        shot=$(screenshot "$label") || { sleep 0.5; continue; }
        count=$(differing_pixels "$shot" "$picture" "$@")
        if [ -n "$count" ] && [ "$count" -le "$ALLOWED" ] 2>/dev/null; then
            echo "   $(basename "$picture") matched, $count pixels differ" >&2
            echo "$shot"
            return 0
        fi
        sleep 0.5
    done
    echo "last difference from $(basename "$picture"): $count pixels" >&2
    return 1
}

# --- The title screen appears.
step "starting the game"
cd "$work" || fail "no working folder"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$game_binary" > "$work/game.out" 2>&1 &
game_pid=$!
sleep 1
xdotool mousemove 400 300

title_shot=$(wait_for_picture "$data_dir/intro.bmp" 30 title "${title_overlays[@]}") \
    || fail "the title screen did not appear"
step "title screen shown"

# --- F3 flips the story indicator, and again flips it back.
indicator_before=$(region_of "$title_shot" "$indicator_geometry" indicator-before)
hold_key F3 0.2
sleep 0.6
shot=$(screenshot after-f3) || fail "no screenshot"
indicator_after=$(region_of "$shot" "$indicator_geometry" indicator-after)
changed=$(compare -metric AE "$indicator_before" "$indicator_after" null: 2>&1 | cut -d' ' -f1)
[ "$changed" -gt 0 ] 2>/dev/null || fail "F3 did not change the story indicator"
step "F3 turned the story off ($changed pixels changed)"

hold_key F3 0.2
sleep 0.6
shot=$(screenshot after-second-f3) || fail "no screenshot"
indicator_again=$(region_of "$shot" "$indicator_geometry" indicator-again)
changed=$(compare -metric AE "$indicator_before" "$indicator_again" null: 2>&1 | cut -d' ' -f1)
[ "$changed" -eq 0 ] 2>/dev/null || fail "a second F3 did not bring the story indicator back ($changed)"
step "F3 turned the story on again"

# --- A key leaves the title for the story screen, another starts the game.
hold_key Return 0.2
story_shot=$(wait_for_picture "$data_dir/introtext.bmp" 10 story) || fail "the story screen did not appear"
step "story screen shown"

hold_key Return 0.2
sleep 2
game_shot=$(screenshot game) || fail "no screenshot"
story_band=$(region_of "$story_shot" 800x32+0+18 story-band)
game_band=$(region_of "$game_shot" 800x32+0+18 game-band)
changed=$(compare -metric AE "$story_band" "$game_band" null: 2>&1 | cut -d' ' -f1)
[ "$changed" -gt 1000 ] 2>/dev/null || fail "no score bar after the story screen ($changed pixels changed)"
count=$(differing_pixels "$game_shot" "$data_dir/introtext.bmp")
[ "$count" -gt "$ALLOWED" ] 2>/dev/null || fail "the game did not start: the story picture is still shown"
step "game running ($changed pixels of the score bar band differ from the story picture)"

# --- ESC held ends the game; the title comes back.
hold_key Escape 0.5
wait_for_picture "$data_dir/intro.bmp" 15 title-again "${title_overlays[@]}" > /dev/null \
    || fail "ESC did not bring the title screen back"
kill -0 "$game_pid" 2>/dev/null || fail "the program ended instead of returning to the title"
step "title screen back after ESC"

# --- ESC held on the title ends the program with exit code 0.
hold_key Escape 0.5
deadline=$((SECONDS + 10))
while kill -0 "$game_pid" 2>/dev/null && [ $SECONDS -le $deadline ]; do
    sleep 0.2
done
kill -0 "$game_pid" 2>/dev/null && fail "ESC on the title did not end the program"
wait "$game_pid"
exit_code=$?
game_pid=""
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code"
step "program ended with exit code 0"

# --- No pad is plugged in here: the joystick driver found none, and the game said nothing of it.
if grep -qiE "joystick|gamepad|/dev/(input/)?js" "$work/game.out"; then
    fail "the program spoke of a joystick: $(head -c 300 "$work/game.out")"
fi
step "nothing said about a joystick"

# --- Something was heard.
[ -s "$capture" ] || fail "no sound was captured"
amplitude=$(sox --ignore-length "$capture" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v a="$amplitude" 'BEGIN { exit !(a > 0) }' || fail "the captured sound is silent (maximum amplitude $amplitude)"
step "sound captured, maximum amplitude $amplitude"

rm -rf "$work"
echo "PASS"
