// The game's summary: how far the game went, kept pass by pass, entered in the best-runs table and shown as the game ends.
#include "screens/game_summary.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/game_state.h"
#include "core/input.h"
#include "hero/hero_position.h"
#include "kept/kept_sessions.h"
#include "media/images.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "play/mute_mark.h"
#include "play/play.h"
#include "render/drawing.h"
#include "screens/frame_loop.h"
#include "scripts/recording.h"

namespace {

// Where the summary's pieces go: the panel centred, the rest from its corner.
constexpr int PANEL_WIDTH = 480;
constexpr int PANEL_HEIGHT = 232;
constexpr int PANEL_X = (SCREEN_WIDTH - PANEL_WIDTH) / 2;
constexpr int PANEL_Y = (SCREEN_HEIGHT - PANEL_HEIGHT) / 2;
constexpr int CENTRE_X = PANEL_X + PANEL_WIDTH / 2;
constexpr int ENDING_Y = PANEL_Y + 16;
constexpr int COUNTS_Y = PANEL_Y + 56;
constexpr int BAR_X = PANEL_X + 64;        // between the digger and the cabin's door in the panel
constexpr int BAR_Y = PANEL_Y + 88;
constexpr int BAR_WIDTH = 352;
constexpr int BAR_HEIGHT = 20;
constexpr int EMPTY_BAR_SOURCE_Y = 232;
constexpr int FULL_BAR_SOURCE_Y = 252;
constexpr int SHARE_Y = PANEL_Y + 118;
constexpr int PLACE_Y = PANEL_Y + 152;
constexpr int PRESS_Y = PANEL_Y + 200;

int32_t start_x = 0;     // the hero's world x as the game started
int32_t farthest_x = 0;  // the farthest world x he reached in it
long long passes = 0;    // passes of the game so far

RunEnding run_ending()
{
    switch (game_end_cause) {
    case END_WIN: return RUN_CROSSED;
    case END_DEATH: return RUN_CAUGHT;
    default: return RUN_GAVE_UP;
    }
}

// Thousandths of the way from the game's start to the winning line at world
// x `x`: short of the whole way, which only a crossing makes.
int share_of_way_at(int32_t x)
{
    const long long gone = static_cast<long long>(x - start_x) * WHOLE_WAY / (WINNING_LINE_X - start_x);
    return static_cast<int>(std::clamp(gone, 0LL, static_cast<long long>(WHOLE_WAY - 1)));
}

int distance_gone(RunEnding ending)
{
    return ending == RUN_CROSSED ? WHOLE_WAY : share_of_way_at(farthest_x);
}

void draw_summary(const Run& run, int place)
{
    draw_masked(summary_image, back_buffer, 0, 0, PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT);
    char line[64];
    std::snprintf(line, sizeof line, "%s", ending_words(run.ending));
    draw_words_centred(back_buffer, CENTRE_X, ENDING_Y, line, HEADLINE_LETTERING);
    std::snprintf(line, sizeof line, "DAY %d - %d %s DESTROYED", run.day, run.kills,
                  run.kills == 1 ? "ZOMBIE" : "ZOMBIES");
    draw_words_centred(back_buffer, CENTRE_X, COUNTS_Y, line, BODY_LETTERING);
    draw_copy(summary_image, back_buffer, 0, EMPTY_BAR_SOURCE_Y, BAR_X, BAR_Y, BAR_WIDTH, BAR_HEIGHT);
    draw_copy(summary_image, back_buffer, 0, FULL_BAR_SOURCE_Y, BAR_X, BAR_Y, BAR_WIDTH * run.distance / WHOLE_WAY,
              BAR_HEIGHT);
    std::snprintf(line, sizeof line, "%d%% OF THE WAY TO THE CABIN", percent_of_way(run));
    draw_words_centred(back_buffer, CENTRE_X, SHARE_Y, line, BODY_LETTERING);
    if (place > 0) {
        std::snprintf(line, sizeof line, "NEW BEST RUN - PLACE %d", place);
        draw_words_centred(back_buffer, CENTRE_X, PLACE_Y, line, HEADLINE_LETTERING);
    }
}

// The press that chose to play again rather than go to the title.
bool asks_to_play_again(const KeyPress& press)
{
    return press.key == GAME_KEY_ENTER || press.key == GAME_KEY_ENTER_PAD || press.pad_control == PAD_A;
}

// The summary as it shows: its run and place, when it opened, how it left.
const Run* shown_run = nullptr;
int shown_place = 0;
int32_t first_tick = 0;
bool press_shown = false;  // the line saying which key does what is drawn
bool press_line_due = false;
bool play_again = false;

void open_summary()
{
    draw_summary(*shown_run, shown_place);
    present_picture(back_buffer);
    show_mute_mark(MUTE_MARK_TOP_IN_PLAY);
    first_tick = game.tick_count;
    forget_key_presses();
    press_shown = press_line_due = play_again = false;
}

ScreenStep summary_step()
{
    const int32_t shown = game.tick_count - first_tick;
    if (shown >= SUMMARY_MOST_TICKS)
        return SCREEN_LEAVES;
    if (shown < SUMMARY_LEAST_TICKS) {
        forget_key_presses();
    } else if (key_press_waiting()) {
        play_again = asks_to_play_again(key_presses.in_order[0]);
        return SCREEN_LEAVES;
    } else if (!press_shown) {
        draw_words_centred(back_buffer, CENTRE_X, PRESS_Y, "ENTER: PLAY AGAIN   ANY OTHER KEY: TITLE",
                           BODY_LETTERING);
        press_shown = press_line_due = true;
    }
    return SCREEN_GOES_ON;
}

// The summary stands still: only the line under it, once, is new.
FramePush summary_push()
{
    const FramePush push = press_line_due ? PUSH_WHOLE : PUSH_NOTHING;
    press_line_due = false;
    return push;
}

const Screen summary_screen = {
    open_summary,                              // enter
    nullptr,                                   // take_press: the first press leaves
    summary_step,                              // step
    nullptr,                                   // after_step
    nullptr,                                   // draw: drawn once, its line once
    summary_push,                              // push
    nullptr,                                   // leave
    nullptr,                                   // switched
    {SWITCH_OFF, SWITCH_OFF},                  // switches: every key leaves
    false,                                     // reads_own_input
    true,                                      // keeps_settings
    {MUTE_MARK_TOP_IN_PLAY, MUTE_MARK_RIGHT},  // mute_mark: over the game's last picture, as in play
    0,                                         // closing_rest_ticks
    nullptr,                                   // waits_for_input
};

}  // namespace

void start_game_summary()
{
    start_x = hero_world_x();
    farthest_x = start_x;
    passes = 0;
}

void note_pass_played()
{
    farthest_x = std::max(farthest_x, hero_world_x());
    ++passes;
}

int way_gone_now()
{
    return share_of_way_at(hero_world_x());
}

int32_t game_start_x()
{
    return start_x;
}

long long game_passes()
{
    return passes;
}

Run finished_run()
{
    Run run;
    run.ended = static_cast<long long>(std::time(nullptr));
    run.ending = run_ending();
    run.day = std::max(game.day_number, 1);
    run.kills = game.kills;
    run.distance = distance_gone(run.ending);
    run.passes = passes;
    run.recording = session_recording();
    run.game = run.recording.empty() ? 0 : std::max(recorded_game_number(), 1);
    return run;
}

// Keys already down or pressed in the first two seconds (the ESC that gave
// up, a key still held from play) are thrown away: only a fresh press leaves.
bool show_game_summary(const Run& run, int place)
{
    shown_run = &run;
    shown_place = place;
    run_screen(summary_screen);
    return play_again;
}

void reset_game_summary()
{
    start_x = 0;
    farthest_x = 0;
    passes = 0;
    shown_run = nullptr;
    shown_place = 0;
    first_tick = 0;
    press_shown = press_line_due = play_again = false;
}
