// The play screen: a game's passes, one a tick (four on a quick night), run by the frame loop until the game is over.
#include "screens/play_screen.h"

#include "kept/best_runs.h"
#include "play/pause.h"
#include "render/way_strip.h"
#include "screens/frame_loop.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "screens/quick_night.h"
#include "scripts/recording.h"

namespace {

bool continued = false;  // the game was rebuilt, its summary's count carried on

// The best run's ghost beside a new game, and the way to the cabin over the
// score bar: the hero's share as the summary counts it, and the best run's
// farthest point.
void start_play()
{
    if (!continued)
        start_game_summary();
    start_ghost_for_game();
    const WayShown way = {way_gone_now, best_runs.empty() ? NO_BEST_RUN : best_runs.front().distance, WHOLE_WAY};
    show_way(&way);
}

void end_play()
{
    show_way(nullptr);
    record_game_end();
    reset_quick_night();
}

// The pass reads the input, takes M and F1 and presents the last pass's
// picture itself, as the replay driver's passes do without any loop; a
// quick night runs more passes in the tick.
ScreenStep play_step()
{
    return play_tick() ? SCREEN_GOES_ON : SCREEN_LAST;
}

// The pass has shown its picture, or stands still paused with it shown.
FramePush pushed_by_the_pass()
{
    return PUSH_NOTHING;
}

const Screen play_screen = {
    start_play,                // enter
    nullptr,                   // take_press: the pass reads its own keys
    play_step,                 // step
    nullptr,                   // after_step: each pass is noted for the summary as it runs
    nullptr,                   // draw: the pass composes
    pushed_by_the_pass,        // push
    end_play,                  // leave
    nullptr,                   // switched
    {SWITCH_OFF, SWITCH_OFF},  // switches: the pass takes them where its rules need them
    true,                      // reads_own_input
    true,                      // keeps_settings
    {0, 0},                    // mute_mark: the pass shows it under the score bar
    0,                         // closing_rest_ticks
    game_paused,               // waits_for_input: a paused game changes only on a key
};

}  // namespace

void run_play_screen(bool continued_game)
{
    continued = continued_game;
    run_screen(play_screen);
}
