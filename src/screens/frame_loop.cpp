// The frame loop: every screen's frames, from the input read to the wait for the next tick, run the one way.
#include "screens/frame_loop.h"

#include "core/game_state.h"
#include "kept/settings.h"
#include "media/images.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "platform/window_ping.h"

namespace {

int32_t rest_asked = 0;  // ticks the loop rests before the next frame

// A rest asked: every press forgotten around it, so one press acts once.
void rest_if_asked()
{
    if (rest_asked <= 0)
        return;
    forget_key_presses();
    wait_ticks(rest_asked);
    rest_asked = 0;
    forget_key_presses();
}

void push_frame(const Screen& screen)
{
    const FramePush push = screen.push ? screen.push() : PUSH_WHOLE;
    if (!push.any)
        return;
    if (!push.whole) {
        present_picture_rows(back_buffer, push.top, push.height);
        return;
    }
    present_picture(back_buffer);
    show_mute_mark(screen.mute_mark.top, screen.mute_mark.right);
}

// M, F1 and the presses: false when the screen leaves on one of them, with
// `again` set when the frame is to begin anew at once.
bool take_input(const Screen& screen, bool& again)
{
    read_input();
    if (take_switch_keys(screen.switches) && screen.switched)
        screen.switched();
    if (rest_asked > 0) {
        again = true;
        return true;
    }
    if (!screen.take_press)
        return true;
    bool leaving = false;
    for (int p = 0; p < key_presses.count && !leaving; ++p)
        leaving = screen.take_press(key_presses.in_order[p]);
    forget_key_presses();
    return !leaving;
}

}  // namespace

void rest_before_next_frame(int32_t ticks)
{
    rest_asked = ticks;
}

void run_screen(const Screen& screen)
{
    forget_key_presses();
    if (screen.enter)
        screen.enter();
    bool going_on = true;
    while (going_on && !quit_requested()) {
        answer_pings();  // from this thread: a stuck loop is seen as hung
        const int32_t frame_tick = game.tick_count;
        bool again = false;
        if (!screen.reads_own_input)
            going_on = take_input(screen, again);
        if (going_on && !again) {
            const ScreenStep step = screen.step ? screen.step() : SCREEN_GOES_ON;
            if (step == SCREEN_LEAVES)
                break;
            again = step == SCREEN_AGAIN || rest_asked > 0;
            going_on = step != SCREEN_LAST;
        }
        if (again) {
            rest_if_asked();
            continue;
        }
        if (screen.after_step)
            screen.after_step();
        if (screen.draw)
            screen.draw();
        push_frame(screen);
        if (screen.keeps_settings)
            keep_settings();
        wait_for_tick_after(frame_tick);
    }
    if (screen.leave)
        screen.leave();
    if (screen.closing_rest_ticks > 0)
        wait_ticks(screen.closing_rest_ticks);
    forget_key_presses();
}
