#!/bin/bash
# The keys named on the title's legend and on the PAUSED banner are the
# player's, in a real window. With the default bindings both are the pictures
# they always were (tests/golden). With walking on A and D and pause on Q in
# the settings file, the legend's walking and pause keys change and nothing
# else of it, P does nothing in play, Q pauses and the banner's note changes
# and nothing else of it. Pausing during each of the day's three banners
# (P over the first game's morning, Q over the second's getting late and
# night falling) shows the PAUSED banner on its panel over it: one banner to
# read. That takes the game's clock to nightfall: about half a minute of play.
# Usage: key_words.sh GAME_BINARY DATA_DIR GOLDEN_DIR
# With KEY_WORDS_SHOTS set to a folder, the screenshots that show it are kept
# there as PNG files.
set -u
source "$(dirname "$0")/window_lib.sh"
window_setup "GAME_BINARY DATA_DIR GOLDEN_DIR" "$@"
golden=$(readlink -f "$3")

readonly LEGEND_X=536 LEGEND_Y=16
readonly INDICATOR_BOX="rectangle 216,125 245,139"  # the story switch drawn over the legend
readonly QUICK_NIGHT_PLACE=80x17+174+21  # after JETPACK: TAB X4, newer than the old picture
readonly BANNER_X=200 BANNER_Y=150
readonly GOLDEN_BANNER_PLACE=+238+247  # paused_at_38_97.bmp within the picture
readonly WORD_ROWS=87                  # the golden banner's rows above its note
readonly NOTE_GEOMETRY=325x27+238+334  # the note's rows of it
readonly LONGEST_WAIT=120  # from a game's start to nightfall (34 s at 60 frames a second), on a loaded machine

keep_shot() {
    [ -z "${KEY_WORDS_SHOTS:-}" ] || convert "$shot" "$KEY_WORDS_SHOTS/$1.png"
}

# The pixels of the legend's region in the latest screenshot, within GEOMETRY
# of the legend (all of it by default), that LEGEND laid over it changes; the
# story switch drawn over the legend is left out.
legend_pixels_off() {
    local legend=$1 geometry=${2:-256x145+0+0} size left top
    convert "$legend" -fill '#ff00ff' -draw "$INDICATOR_BOX" "$work/legend-open.ppm"
    size=${geometry%%+*} left=${geometry#*+} top=${left#*+} left=${left%%+*}
    pixels_not_showing "$work/legend-open.ppm" "+$LEGEND_X+$LEGEND_Y" "$size+$((LEGEND_X + left))+$((LEGEND_Y + top))"
}

# The screenshot's pixels in GEOMETRY that a picture laid over it (magenta
# transparent, at PLACE) changes: 0 when it already shows that picture there.
pixels_not_showing() {
    local picture=$1 place=$2 geometry=$3
    convert "$shot" \( "$picture" -transparent '#ff00ff' \) -geometry "$place" -composite "$work/laid-over.ppm"
    differing_pixels "$shot" "$work/laid-over.ppm" "$geometry"
}

# The PAUSED banner on its panel (the lower form in paused.bmp), above its note.
[ "$(identify -format %h "$data_dir/paused.bmp")" -ge 600 ] || fail "paused.bmp has no form on a panel"
convert "$data_dir/paused.bmp" -crop 400x300+0+300 +repage "$work/panel-form.ppm"
readonly PANEL_ROWS=400x184+$BANNER_X+$BANNER_Y

day_banner_shown() {
    screenshot "waiting-for-${1%.bmp}"
    [ "$(pixels_not_showing "$data_dir/$1" "+$BANNER_X+$BANNER_Y" "400x300+$BANNER_X+$BANNER_Y")" -eq 0 ] 2>/dev/null
}

wait_for_day_banner() {
    local file=$1 deadline=$((SECONDS + LONGEST_WAIT))
    until day_banner_shown "$file"; do
        own_child "$game_pid" || fail "the program ended while waiting for $file"
        [ $SECONDS -le $deadline ] || fail "$file did not show within $LONGEST_WAIT s"
        sleep 0.3
    done
}

wait_for_no_day_banner() {
    local file=$1 deadline=$((SECONDS + LONGEST_WAIT))
    while day_banner_shown "$file"; do
        [ $SECONDS -le $deadline ] || fail "$file still shows after $LONGEST_WAIT s"
        sleep 0.3
    done
}

# The game stands still under the PAUSED banner on its panel, the day's
# banner it was pressed over hidden.
expect_paused_over() {
    local day_banner=$1 label=$2 changed off opaque
    two_shots "$label"
    changed=$(differing_pixels "$first" "$second")
    [ "$changed" -eq 0 ] 2>/dev/null || fail "$label: the picture changed while paused ($changed pixels)"
    off=$(pixels_not_showing "$work/panel-form.ppm" "+$BANNER_X+$BANNER_Y" "$PANEL_ROWS")
    [ "$off" -eq 0 ] 2>/dev/null || fail "$label: the PAUSED banner on its panel is not shown ($off pixels off)"
    # Of the day's banner's pixels from the panel's top (52) down, all but the
    # few that PAUSED or the panel happen to show in the same colour are hidden.
    opaque=$(convert "$data_dir/$day_banner" -crop 400x248+0+52 +repage -transparent '#ff00ff' -alpha extract \
        -format '%[fx:round(mean*w*h)]' info:)
    off=$(pixels_not_showing "$data_dir/$day_banner" "+$BANNER_X+$BANNER_Y" "400x248+$BANNER_X+$((BANNER_Y + 52))")
    [ $((off * 5)) -ge $((opaque * 4)) ] 2>/dev/null ||
        fail "$label: $day_banner still shows under the PAUSED banner (only $off of its $opaque pixels hidden)"
    keep_shot "$label"
    step "$label: PAUSED on its panel, $day_banner hidden ($off of its $opaque pixels)"
}

# PAUSED as it always was, its note as NOTE_WAS says: "same" as the golden
# picture's, or "changed".
expect_bare_banner() {
    local note_was=$1 label=$2 off
    two_shots "$label"
    [ "$(differing_pixels "$first" "$second")" -eq 0 ] 2>/dev/null || fail "$label: the picture changed while paused"
    off=$(pixels_not_showing "$golden/paused_at_38_97.bmp" "$GOLDEN_BANNER_PLACE" "325x$WORD_ROWS$GOLDEN_BANNER_PLACE")
    [ "$off" -eq 0 ] 2>/dev/null || fail "$label: PAUSED is not as it was ($off pixels off)"
    off=$(pixels_not_showing "$golden/paused_at_38_97.bmp" "$GOLDEN_BANNER_PLACE" "$NOTE_GEOMETRY")
    if [ "$note_was" = same ]; then
        [ "$off" -eq 0 ] 2>/dev/null || fail "$label: the note is not PRESS P TO PLAY ON as it was ($off pixels off)"
    else
        [ "$off" -gt 0 ] 2>/dev/null || fail "$label: the note still reads as it was ($off pixels off)"
    fi
    keep_shot "$label"
    step "$label: PAUSED as it always was, its note $note_was ($off pixels off the old note)"
}

expect_playing() {
    local label=$1 key=$2 changed missing
    two_shots "$label" "$key"
    changed=$(differing_pixels "$first" "$second")
    [ "$changed" -gt "$MOVED_PIXELS" ] 2>/dev/null || fail "$label: the picture hardly changed ($changed pixels)"
    missing=$(pixels_not_showing "$work/panel-form.ppm" "+$BANNER_X+$BANNER_Y" "$PANEL_ROWS")
    [ "$missing" -gt 0 ] 2>/dev/null || fail "$label: a PAUSED banner shows"
    step "$label: the game goes on ($changed pixels changed)"
}

# The default bindings.
start_display
start_game
wait_for_title
sleep 0.5
screenshot title-default
quick_night_off=$(legend_pixels_off "$golden/intro_keys.bmp" "$QUICK_NIGHT_PLACE")
off=$(($(legend_pixels_off "$golden/intro_keys.bmp") - quick_night_off))
[ "$off" -eq 0 ] 2>/dev/null || fail "with the default bindings the legend is not the old picture ($off pixels off)"
[ "$quick_night_off" -gt 20 ] 2>/dev/null || fail "the legend names no key for the quick night ($quick_night_off pixels)"
keep_shot title-default
step "default bindings: the title's legend is the old picture to the pixel, with TAB X4 after JETPACK ($quick_night_off pixels)"
enter_play
hold_key p 0.15
expect_paused_over morning.bmp default-paused-morning
hold_key p 0.15
wait_for_no_day_banner morning.bmp
hold_key p 0.15
expect_bare_banner same default-paused
hold_key p 0.15
stop_game
stop_display

# Walking on A and D, pause on Q.
folder="$work/home/.config/duskdigger"
mkdir -p "$folder"
printf 'key_walk_left = A\nkey_walk_right = D\nkey_pause = Q\n' > "$folder/settings"
start_display
start_game
wait_for_title
sleep 0.5
screenshot title-rebound
keep_shot title-rebound
# The walking row's keys (x 10 to 84, rows 4 to 20) and the pause row's (rows 55 to 71).
for region in 75x17+10+4 75x17+10+55; do
    off=$(legend_pixels_off "$golden/intro_keys.bmp" "$region")
    [ "$off" -gt 20 ] 2>/dev/null || fail "rebound, the legend's keys in $region are the old ones ($off pixels off)"
done
off=$(( $(legend_pixels_off "$golden/intro_keys.bmp") - $(legend_pixels_off "$golden/intro_keys.bmp" 75x17+10+4) \
    - $(legend_pixels_off "$golden/intro_keys.bmp" 75x17+10+55) - quick_night_off ))
[ "$off" -eq 0 ] || fail "rebound, the legend changed outside the walking and pause keys ($off pixels)"
step "rebound: the legend's walking and pause keys changed, nothing else of it"
[ -z "$(game_errors)" ] || fail "the settings file was refused: $(game_errors)"

enter_play
hold_key p 0.15
expect_playing "P pressed, D held" d
wait_for_no_day_banner morning.bmp
hold_key q 0.15
expect_bare_banner changed rebound-paused
hold_key q 0.15
wait_for_day_banner gettinglate.bmp
hold_key q 0.15
expect_paused_over gettinglate.bmp rebound-paused-getting-late
hold_key q 0.15
wait_for_day_banner qelt.bmp
hold_key q 0.15
expect_paused_over qelt.bmp rebound-paused-night-falls
hold_key q 0.15
echo "PASS"
