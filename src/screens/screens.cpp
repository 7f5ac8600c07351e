// Story and success screens: full-screen pictures that wait for a key.
#include "screens/screens.h"

#include <allegro.h>

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "render/drawing.h"
#include "screens/frame_loop.h"

namespace {

constexpr int32_t SUCCESS_REFUSE_SECONDS = 5;  // the success screen ignores keys this long

int32_t key_hold_frames = 0;  // the frames the key that leaves has been counted

// Every whole-screen copy is the size of the title picture.
void show_picture(BITMAP* picture)
{
    draw_copy(picture, back_buffer, 0, 0, 0, 0, title_image->w, title_image->h);
}

// M switches the sound and is not the key that leaves a screen.
void forget_mute_key()
{
    if (key_down(INPUT_M))
        forget_key_presses();
}

void open_story()
{
    enter_screen(intro_music);
    key_hold_frames = 0;
}

// Any key leaves, ESC and the function keys included.
ScreenStep story_step()
{
    forget_mute_key();
    return key_press_waiting() && held_long_enough(key_hold_frames) ? SCREEN_LEAVES : SCREEN_GOES_ON;
}

void draw_story() { show_picture(story_image); }

void open_success()
{
    enter_screen(success_music);
    game.success_countdown = SUCCESS_REFUSE_SECONDS;
    install_countdown();
    key_hold_frames = 0;
}

// Keys that arrive while the countdown runs are thrown away, so a player still
// busy with the game's keys does not skip the screen.
ScreenStep success_step()
{
    forget_mute_key();
    if (key_press_waiting() && game.success_countdown <= 0)
        return held_long_enough(key_hold_frames) ? SCREEN_LEAVES : SCREEN_GOES_ON;
    key_hold_frames = 0;
    forget_key_presses();
    return SCREEN_GOES_ON;
}

void draw_success() { show_picture(success_image); }

void close_success()
{
    remove_countdown();
    leave_screen();
}

// A picture that waits for a key; the presses stay for its step.
Screen picture_screen(void (*enter)(), ScreenStep (*step)(), void (*draw)(), void (*leave)())
{
    return {
        enter,                          // enter
        nullptr,                        // take_press: any press is "a key"
        step,                           // step
        nullptr,                        // after_step
        draw,                           // draw
        nullptr,                        // push: the whole picture
        leave,                          // leave
        nullptr,                        // switched
        {SWITCH_NEW_DOWN, SWITCH_OFF},  // switches: M only, F1 is a key that leaves
        false,                          // reads_own_input
        true,                           // keeps_settings
        MUTE_MARK_ON_SCREENS,           // mute_mark
        SCREEN_CLOSING_REST_TICKS,      // closing_rest_ticks
        nullptr,                        // waits_for_input
    };
}

const Screen story_screen = picture_screen(open_story, story_step, draw_story, leave_screen);
const Screen success_screen = picture_screen(open_success, success_step, draw_success, close_success);

}  // namespace

void leave_screen()
{
    stop_all_music();
}

void enter_screen(const Sound& music)
{
    stop_all_music();
    play_sound(music, PAN_CENTRE);
    forget_key_presses();
    hold_over_escape();
}

void run_story_screen()
{
    run_screen(story_screen);
}

void run_success_screen()
{
    run_screen(success_screen);
}
