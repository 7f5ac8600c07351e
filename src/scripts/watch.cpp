// Watching a recording: a script shown in the window at 60 passes a second, with its sound.
#include "scripts/watch.h"

#include <allegro.h>

#include <iostream>

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "platform/voices.h"
#include "play/pause.h"
#include "play/play.h"
#include "scripts/recording.h"

namespace {

int first_shown = 1;
int game_number = 1;
int32_t esc_hold_frames = 0;
bool viewer_paused = false;
bool p_was_down = false;
bool viewer_left = false;        // the viewer, or a request to quit, ended the showing
bool game_in_progress = false;   // the script's game has passes and no end yet
int last_frame = 0;              // the script's passes run so far
std::ostream* report = nullptr;  // where each shown game's end line goes

bool showing()
{
    return game_number >= first_shown;
}

void show_from_here(bool shown)
{
    hide_display(!shown);
    keep_quiet(!shown);
}

// The viewer's pause stops the passes themselves, so the script's keys wait
// too; the game's own pauses in the script play as they were recorded.
void toggle_viewer_pause()
{
    viewer_paused = !viewer_paused;
    if (viewer_paused) {
        if (!game_paused())
            hold_all_voices();
        redraw_paused_frame();
    } else {
        if (!game_paused())
            release_all_voices();
        present_picture(back_buffer);
    }
}

// The viewer's ESC and P, read from the keyboard itself: the passes see
// only the script's keys. Losing the focus pauses the showing, as P does.
bool viewer_goes_on()
{
    read_keyboard();
    if (!scancode_down(KEY_ESC))
        esc_hold_frames = 0;
    else if (held_long_enough(esc_hold_frames))
        return false;
    const bool p_down = scancode_down(KEY_P);
    if ((p_down && !p_was_down) || (take_focus_loss() && !viewer_paused))
        toggle_viewer_pause();
    p_was_down = p_down;
    return true;
}

// Every way out is looked at before each pass, shown or not.
bool viewer_before_pass()
{
    for (;;) {
        if (quit_requested() || (showing() && !viewer_goes_on())) {
            viewer_left = true;
            return false;
        }
        if (!showing() || !viewer_paused)
            return true;
        const int32_t tick = game.tick_count;
        show_paused_frame();
        wait_for_tick_after(tick);
    }
}

void viewer_after_pass(int frame)
{
    last_frame = frame;
    game_in_progress = true;
    if (showing())
        wait_for_tick_after(frame_start_tick);
}

// The shown game's end, as the recording wrote it.
void report_game_end(int frame, const char* cause)
{
    game_in_progress = false;
    if (!showing())
        return;
    char line[GAME_END_LINE_SIZE];
    write_game_end_line(line, sizeof line, frame, cause);
    *report << line << std::flush;
}

void viewer_game_over(int frame, GameEndCause cause)
{
    record_game_end();
    report_game_end(frame, end_cause_name(cause));
}

void viewer_game_started(int number)
{
    game_number = number;
    if (number == first_shown)
        show_from_here(true);
}

}  // namespace

void reset_watch()
{
    first_shown = 1;
    game_number = 1;
    esc_hold_frames = 0;
    viewer_paused = false;
    p_was_down = false;
    viewer_left = false;
    game_in_progress = false;
    last_frame = 0;
}

// The success screen waits for a key the recording does not hold: a watched
// game that is won ends without it. A script that runs out in the middle of
// a game is a recording of a program that was left there: that game ends as
// "quit", as the recording's own last line says.
int watch_script(const Script& script, const char* name, int first_shown_game, std::ostream& end_lines)
{
    reset_watch();
    first_shown = first_shown_game;
    report = &end_lines;
    show_from_here(showing());
    start_recorded_game();
    ScriptRunHooks hooks;
    hooks.before_pass = viewer_before_pass;
    hooks.after_pass = viewer_after_pass;
    hooks.game_over = viewer_game_over;
    hooks.game_started = viewer_game_started;
    const int code = run_script(script, name, hooks, std::cerr);
    if (code == 0 && !viewer_left && game_in_progress)
        report_game_end(last_frame, "quit");
    return code != 0 ? code : quit_exit_code();
}
