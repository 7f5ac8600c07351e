// The play screen: a game's passes, one a tick, run by the frame loop until the game is over.
#include "screens/play_screen.h"

#include "play/pause.h"
#include "screens/frame_loop.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "scripts/recording.h"

namespace {

// The pass reads the input, takes M and F1 and presents the last pass's
// picture itself, as the replay driver's passes do without any loop.
ScreenStep play_step()
{
    ghost_follows_pass();
    return play_recorded_pass() ? SCREEN_GOES_ON : SCREEN_LAST;
}

// The pass has shown its picture, or stands still paused with it shown.
FramePush pushed_by_the_pass()
{
    return PUSH_NOTHING;
}

// The game has started: the best run's ghost is made to go beside it.
void enter_play()
{
    start_ghost_for_game();
    start_game_summary();
}

const Screen play_screen = {
    enter_play,                // enter
    nullptr,                   // take_press: the pass reads its own keys
    play_step,                 // step
    note_pass_played,          // after_step: the summary's note of how far the game went
    nullptr,                   // draw: the pass composes
    pushed_by_the_pass,        // push
    record_game_end,           // leave
    nullptr,                   // switched
    {SWITCH_OFF, SWITCH_OFF},  // switches: the pass takes them where its rules need them
    true,                      // reads_own_input
    true,                      // keeps_settings
    {0, 0},                    // mute_mark: the pass shows it under the score bar
    0,                         // closing_rest_ticks
    game_paused,               // waits_for_input: a paused game changes only on a key
};

}  // namespace

void run_play_screen()
{
    run_screen(play_screen);
}
