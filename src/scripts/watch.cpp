// Watching a recording: a script shown in the window like a video, paused, stepped, sped up and slowed, jumped about.
#include "scripts/watch.h"

#include <iostream>
#include <string>

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "core/printable.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "platform/voices.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "play/switch_keys.h"
#include "render/frame.h"
#include "scripts/progress_bar.h"
#include "scripts/recorded_pauses.h"
#include "scripts/recording.h"
#include "scripts/seek.h"
#include "scripts/shown_framerate.h"

namespace {

// The speeds, from a quarter to sixteen times as played: passes run in each
// tick, or (below 1x) ticks for each pass.
constexpr int SPEED_COUNT = 7;
constexpr int NORMAL_SPEED = 2;
constexpr int SPEED_PASSES[SPEED_COUNT] = {1, 1, 1, 2, 4, 8, 16};
constexpr int SPEED_TICKS[SPEED_COUNT] = {4, 2, 1, 1, 1, 1, 1};
constexpr int JUMP_PASSES = 600;  // ten seconds of the game
// A recorded pause longer than a second of the game shows for that second.
constexpr int PAUSE_SHOWN_PASSES = 60;

// The viewer's keys: fixed, on the same keys on every common layout, no
// shift or AltGr needed. They never reach the watched game.
enum ViewerKey { VIEW_PLAY, VIEW_STEP_BACK, VIEW_STEP_ON, VIEW_FASTER, VIEW_SLOWER, VIEW_JUMP_BACK, VIEW_JUMP_ON,
                 VIEW_START, VIEW_PAUSE, VIEWER_KEY_COUNT };
constexpr GameKey VIEWER_GAME_KEYS[VIEWER_KEY_COUNT] = {
    GAME_KEY_SPACE, GAME_KEY_COMMA, GAME_KEY_STOP, GAME_KEY_UP, GAME_KEY_DOWN,
    GAME_KEY_LEFT,  GAME_KEY_RIGHT, GAME_KEY_HOME, GAME_KEY_P};

int first_shown = 1;
int32_t esc_hold_frames = 0;
bool viewer_paused = false;
int speed = NORMAL_SPEED;
int ticks_to_pass = 0;           // below 1x: ticks left before the next pass
bool game_in_progress = false;   // the script's game has passes and no end yet
bool surveying = false;          // the game run through unseen to know it: its end is not the showing's
bool bar_was_shown = false;      // the progress bar was over the last picture shown
bool end_reported = false;       // the shown game's end line is out
bool at_refused = false;         // the time asked lies past the end of its game
int last_frame = 0;              // the script's passes run so far
ScriptStep watch_step = STEP_GAME_STARTED;  // where the script stands after the last tick
int pending_at_pass = 0;                    // the first game shown opens at this pass
int game_pass = 0;               // the shown game's passes run
int skip_after = 0;              // the pass after which the rest of the recorded pause `skipped` is skipped; 0: none
RecordedPause skipped = {};
std::ostream* report = nullptr;  // where each shown game's end line goes
bool (*open_display)() = nullptr;  // opens the window once the showing is known to be made; null once open

const Script* shown = nullptr;
const char* shown_name = "";
ScriptRunHooks hooks;
ScriptPlace place;

bool showing()
{
    return place.game_number >= first_shown;
}

void show_from_here(bool shown_now)
{
    hide_display(!shown_now);
    keep_quiet(!shown_now);
}

void viewer_after_pass(int frame)
{
    last_frame = frame;
    game_in_progress = true;
}

// The shown game's end, as the recording wrote it: once, when the showing
// reaches it, not when a survey or a jump runs through it unseen.
void report_game_end(int frame, const char* cause)
{
    game_in_progress = false;
    if (!showing() || end_reported)
        return;
    end_reported = true;
    char line[GAME_END_LINE_SIZE];
    write_game_end_line(line, sizeof line, frame, cause);
    *report << line << std::flush;
}

void viewer_game_over(int frame, GameEndCause cause)
{
    record_game_end();
    if (!surveying)
        report_game_end(frame, end_cause_name(cause));
}

ScriptStep run_pass()
{
    const ScriptStep step = run_script_pass(*shown, shown_name, hooks, place, std::cerr);
    if (step == STEP_PASS)
        game_pass += 1;
    return step;
}

// The picture the rules stand at, whole: paused, with the banner, and the
// note of a pause being skipped.
void show_game_picture()
{
    if (game_paused()) {
        redraw_paused_frame();
        show_paused_frame();
        if (skip_after != 0)
            present_pause_note(skipped.last - skipped.first + 1);
    } else {
        present_picture(back_buffer);
    }
}

// The bar over the picture shown, while it shows; the picture whole again
// as it goes.
void show_bar_over_picture(bool picture_shown)
{
    const bool shown_now = progress_bar_shown(viewer_paused);
    if (bar_was_shown && !shown_now && !picture_shown)
        show_game_picture();
    if (shown_now)
        present_progress_bar(game_pass, speed - NORMAL_SPEED, viewer_paused);
    bar_was_shown = shown_now;
}

// The picture the rules stand at, whole, with the bar over it while it shows.
void show_picture()
{
    show_game_picture();
    show_bar_over_picture(true);
    count_shown_picture();
}

// The passes up to `target` of the shown game run unseen and unheard, then
// its picture is shown. What sounded stops; the music starts again.
ScriptStep jump_to(int target)
{
    show_from_here(false);
    const ScriptStep step = seek_pass(target, *shown, shown_name, hooks, place, game_pass, std::cerr);
    show_from_here(true);
    skip_after = 0;
    game_in_progress = !place.game_ended;
    if (viewer_paused)
        hold_all_voices();
    show_picture();
    return step;
}

void set_speed(int chosen)
{
    speed = chosen < 0 ? 0 : chosen >= SPEED_COUNT ? SPEED_COUNT - 1 : chosen;
    ticks_to_pass = 0;
    hush_sounds(speed != NORMAL_SPEED);
}

void set_viewer_pause(bool paused)
{
    if (paused == viewer_paused)
        return;
    viewer_paused = paused;
    if (!game_paused()) {
        if (paused)
            hold_all_voices();
        else
            release_all_voices();
    }
    show_picture();
}

// M:SS of a game `passes` long.
std::string game_time_text(long long passes)
{
    const long long seconds = passes / 60;
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60 / 10) + std::to_string(seconds % 10);
}

// A survey of the game just started, and the showing put at `at_pass` (or at
// its start): paused there, the bar shown, as a video opened at a time.
ScriptStep start_shown_game(int at_pass)
{
    show_from_here(false);
    surveying = true;
    end_reported = false;
    game_pass = 0;
    const ScriptStep step = survey_game(*shown, shown_name, hooks, place, std::cerr);
    surveying = false;
    game_in_progress = false;
    if (step != STEP_PASS)
        return step;
    if (at_pass > surveyed_passes()) {
        std::cerr << "duskdigger: "
                  << past_end_refusal("--at " + game_time_text(at_pass), place.game_number, printable(shown_name),
                                      surveyed_passes())
                  << '\n';
        at_refused = true;
        return STEP_FAILED;
    }
    if (open_display && !open_display())
        return STEP_STOPPED;
    open_display = nullptr;
    start_progress_bar();
    reset_shown_framerate();
    count_framerate_with(shown_pictures_per_second);
    show_from_here(true);
    if (at_pass <= 0)
        return STEP_PASS;
    viewer_paused = true;
    reveal_progress_bar();
    return jump_to(at_pass);
}

// The viewer key `key` is, or VIEWER_KEY_COUNT for none.
int viewer_key_of(GameKey key)
{
    int which = 0;
    while (which < VIEWER_KEY_COUNT && VIEWER_GAME_KEYS[which] != key)
        ++which;
    return which;
}

// While paused no pass reads the player's keys of sound and full screen: the viewer does.
void display_key_while_paused(GameKey key)
{
    if (!viewer_paused || !take_switch_press(key))
        return;
    redraw_paused_frame();
    show_picture();
}

// The pass a moving key goes to from pass `from`: a step, a jump, the start.
int pass_moved_to(int which, int from)
{
    switch (which) {
    case VIEW_STEP_BACK: return from - 1;
    case VIEW_STEP_ON: return from + 1;
    case VIEW_JUMP_BACK: return from - JUMP_PASSES;
    case VIEW_JUMP_ON: return from + JUMP_PASSES;
    default: return 1;
    }
}

// The viewer's keys, taken from every press since the last tick, in the
// order they came (a tap too short for a tick to see held is one too): the
// passes see only the script's keys. Returns the last step of a jump,
// STEP_PASS when none was made.
ScriptStep viewer_keys()
{
    if (take_focus_loss())
        set_viewer_pause(true);
    bool any = false;
    bool jumping = false;
    int target = game_pass;
    for (int p = 0; p < key_presses.count; ++p) {
        const GameKey key = key_presses.in_order[p].key;
        display_key_while_paused(key);
        const int which = viewer_key_of(key);
        if (which == VIEWER_KEY_COUNT)
            continue;
        if (!any)
            reveal_progress_bar();
        any = true;
        if (which == VIEW_PLAY || which == VIEW_PAUSE) {
            set_viewer_pause(!viewer_paused);
        } else if (which == VIEW_FASTER || which == VIEW_SLOWER) {
            set_speed(speed + (which == VIEW_FASTER ? 1 : -1));
        } else if (viewer_paused || (which != VIEW_STEP_BACK && which != VIEW_STEP_ON)) {
            const int to = pass_moved_to(which, target);
            target = to < 1 ? 1 : to > surveyed_passes() ? surveyed_passes() : to;
            jumping = true;
        }
    }
    forget_key_presses();
    if (!jumping) {
        if (any)
            show_picture();
        return STEP_PASS;
    }
    return jump_to(target);
}

// After a pass of the showing: a recorded pause longer than a second shows
// for a second of its passes, with a note of its length, and its other
// passes then run unseen at once, the game still paused and its sounds held,
// for the showing to go on at the pass that resumes it. A pause the survey
// could not note plays as recorded.
ScriptStep follow_recorded_pause()
{
    if (!game_paused()) {
        skip_after = 0;
        return STEP_PASS;
    }
    if (skip_after == 0 && recorded_pause_at(game_pass, skipped) && skipped.last - game_pass >= PAUSE_SHOWN_PASSES) {
        skip_after = game_pass + PAUSE_SHOWN_PASSES - 1;
        present_pause_note(skipped.last - skipped.first + 1);
    }
    if (skip_after == 0 || game_pass < skip_after)
        return STEP_PASS;
    skip_after = 0;
    hide_display(true);
    const ScriptStep step = run_unseen_to(skipped.last, *shown, shown_name, hooks, place, game_pass, std::cerr);
    hide_display(false);
    return step;
}

// One tick of the showing: the passes of this tick at the speed chosen.
ScriptStep showing_tick()
{
    if (viewer_paused)
        return STEP_PASS;
    if (ticks_to_pass > 0) {
        ticks_to_pass -= 1;
        return STEP_PASS;
    }
    ticks_to_pass = SPEED_TICKS[speed] - 1;
    const int passes = SPEED_PASSES[speed];
    ScriptStep step = STEP_PASS;
    const bool paused_before = game_paused();
    for (int n = 0; n < passes && step == STEP_PASS && !place.game_ended; ++n) {
        const PassPictures pictures(passes == 1 || n + 1 == passes);
        step = run_pass();
        if (step == STEP_PASS)
            step = follow_recorded_pause();
    }
    if (passes > 1) {
        show_picture();
        return step;
    }
    // A pass presents the picture composed before it, unless the game stood paused through it.
    if (!paused_before || !game_paused())
        count_shown_picture();
    show_bar_over_picture(false);
    return step;
}

// One tick of the shown game: STEP_PASS while it goes on, and the step that
// ends it when the viewer leaves, or the game is over and the viewer plays on
// past its end.
ScriptStep show_game_tick()
{
    if (quit_requested())
        return STEP_STOPPED;
    read_keyboard();
    if (!keyboard_holds(GAME_KEY_ESC))
        esc_hold_frames = 0;
    else if (held_long_enough(esc_hold_frames))
        return STEP_STOPPED;
    ScriptStep step = viewer_keys();
    if (viewer_paused)
        show_bar_over_picture(false);
    if (step == STEP_PASS && !(place.game_ended && viewer_paused))
        step = place.game_ended ? run_pass() : showing_tick();
    return step;
}

}  // namespace

std::string past_end_refusal(const std::string& asked, int game_number, const std::string& path, long long game_passes)
{
    return asked + " is past the end of game " + std::to_string(game_number) + " of " + path + ", which lasts " +
           game_time_text(game_passes);
}

void reset_watch()
{
    first_shown = 1;
    esc_hold_frames = 0;
    viewer_paused = false;
    speed = NORMAL_SPEED;
    ticks_to_pass = 0;
    game_in_progress = false;
    surveying = false;
    bar_was_shown = false;
    end_reported = false;
    at_refused = false;
    last_frame = 0;
    watch_step = STEP_GAME_STARTED;
    pending_at_pass = 0;
    game_pass = 0;
    skip_after = 0;
    skipped = {};
    open_display = nullptr;
    count_framerate_with(nullptr);
    reset_shown_framerate();
    place = ScriptPlace{};
}

void start_watching(const Script& script, const char* name, int first_shown_game, int at_pass,
                    std::ostream& end_lines, bool (*open_window_first)())
{
    reset_watch();
    forget_key_presses();
    prepare_seeking();
    first_shown = first_shown_game;
    pending_at_pass = at_pass;
    open_display = open_window_first;
    report = &end_lines;
    shown = &script;
    shown_name = name;
    hooks = ScriptRunHooks{};
    hooks.after_pass = viewer_after_pass;
    hooks.game_over = viewer_game_over;
    // Nothing is shown before the survey of the first game shown has found
    // the showing can be made: there may be no window yet to show it in.
    show_from_here(false);
    const PassPictures unseen(false);
    start_recorded_game();
    watch_step = STEP_GAME_STARTED;
}

// The games before the first shown, and a shown game's survey, run at once
// within the tick that reaches them.
bool watch_tick()
{
    while (watch_step == STEP_PASS || watch_step == STEP_GAME_STARTED) {
        if (!showing()) {
            if (quit_requested()) {
                watch_step = STEP_STOPPED;
                break;
            }
            const PassPictures unseen(false);
            watch_step = run_pass();
            continue;
        }
        if (watch_step == STEP_GAME_STARTED) {
            watch_step = start_shown_game(pending_at_pass);
            pending_at_pass = 0;
            if (watch_step != STEP_PASS)
                break;
        }
        watch_step = show_game_tick();
        if (watch_step == STEP_PASS)
            return true;
    }
    return false;
}

// The success screen waits for a key the recording does not hold: a watched
// game that is won ends without it. A script that runs out in the middle of
// a game is a recording of a program that was left there: that game ends as
// "quit", as the recording's own last line says.
int finish_watching()
{
    hush_sounds(false);
    if (at_refused)
        return 2;
    if (watch_step == STEP_SCRIPT_DONE && game_in_progress)
        report_game_end(last_frame, "quit");
    return watch_step == STEP_FAILED ? SCRIPT_GAME_STILL_RUNNING : quit_exit_code();
}
