// The viewer's screen: a recording shown like a video, one tick of the showing a frame of the frame loop.
#include "screens/viewer_screen.h"

#include "screens/frame_loop.h"
#include "scripts/watch.h"

namespace {

ScreenStep viewer_step()
{
    return watch_tick() ? SCREEN_GOES_ON : SCREEN_LEAVES;
}

// The showing presents its pictures, and its progress bar, itself.
FramePush pushed_by_the_showing()
{
    return PUSH_NOTHING;
}

const Screen viewer_screen = {
    nullptr,                   // enter: start_watching has set the showing up
    nullptr,                   // take_press: the viewer takes its keys from the keyboard itself
    viewer_step,               // step
    nullptr,                   // after_step
    nullptr,                   // draw: the passes compose
    pushed_by_the_showing,     // push
    nullptr,                   // leave
    nullptr,                   // switched
    {SWITCH_OFF, SWITCH_OFF},  // switches: the passes, and the viewer while paused, take them
    true,                      // reads_own_input
    false,                     // keeps_settings: nothing the watched game changes is the player's
    {0, 0},                    // mute_mark: the passes show it
    0,                         // closing_rest_ticks
    nullptr,                   // waits_for_input
};

}  // namespace

int watch_script(const Script& script, const char* name, int first_shown_game, int at_pass, std::ostream& end_lines,
                 bool (*open_window_first)())
{
    start_watching(script, name, first_shown_game, at_pass, end_lines, open_window_first);
    run_screen(viewer_screen);
    return finish_watching();
}
