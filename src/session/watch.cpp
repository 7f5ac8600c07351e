// Watching a recording: a script shown in the window at 60 passes a second, with its sound.
#include "session/watch.h"

#include <allegro.h>

#include <iostream>

#include "core/game_state.h"
#include "core/hold.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/quit.h"
#include "platform/voices.h"
#include "play/pause.h"
#include "play/play.h"
#include "session/recording.h"

namespace {

int first_shown = 1;
int game_number = 1;
int32_t esc_hold_frames = 0;
bool viewer_paused = false;
bool p_was_down = false;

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
        present_picture(back_buffer, back_buffer->w, back_buffer->h);
    }
}

// The viewer's ESC and P, read from the keyboard itself: the passes see only the script's keys.
bool viewer_goes_on()
{
    if (!key[KEY_ESC])
        esc_hold_frames = 0;
    else if (held_long_enough(esc_hold_frames))
        return false;
    const bool p_down = key[KEY_P] != 0;
    if (p_down && !p_was_down)
        toggle_viewer_pause();
    p_was_down = p_down;
    return true;
}

bool before_pass()
{
    if (!showing())
        return true;
    for (;;) {
        if (quit_requested() || !viewer_goes_on())
            return false;
        if (!viewer_paused)
            return true;
        const int32_t tick = game.tick_count;
        show_paused_frame();
        wait_for_tick_after(tick);
    }
}

void after_pass(int)
{
    if (showing())
        wait_for_tick_after(frame_start_tick);
}

void game_over(int, GameEndCause)
{
    record_game_end();
}

void game_started(int number)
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
}

// The success screen waits for a key the recording does not hold: a watched
// game that is won ends without it.
int watch_script(const Script& script, const char* name, int first_shown_game)
{
    reset_watch();
    first_shown = first_shown_game;
    show_from_here(showing());
    start_recorded_game();
    ScriptRunHooks hooks;
    hooks.before_pass = before_pass;
    hooks.after_pass = after_pass;
    hooks.game_over = game_over;
    hooks.game_started = game_started;
    const int code = run_script(script, name, hooks, std::cerr);
    return code != 0 ? code : quit_exit_code();
}
