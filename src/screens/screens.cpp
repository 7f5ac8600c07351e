// Story and success screens: full-screen pictures that wait for a key.
#include "screens/screens.h"

#include <allegro.h>

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "play/mute_mark.h"
#include "render/drawing.h"

namespace {

constexpr int32_t SUCCESS_REFUSE_SECONDS = 5;  // the success screen ignores keys this long
constexpr int32_t LEAVE_PAUSE_TICKS = 1;

// Every whole-screen copy is the size of the title picture.
void show_picture(BITMAP* picture)
{
    draw_copy(picture, back_buffer, 0, 0, 0, 0, title_image->w, title_image->h);
}

void present_and_wait(int32_t frame_tick)
{
    present_picture(back_buffer);
    show_mute_mark(MUTE_MARK_TOP_ON_SCREENS);
    wait_for_tick_after(frame_tick);
}

// M switches the sound and is not the key that leaves a screen.
void take_mute_key()
{
    read_input();
    if (key_pressed(INPUT_M))
        toggle_mute();
    if (key_down(INPUT_M))
        forget_key_presses();
}

}  // namespace

void leave_screen()
{
    stop_all_music();
    wait_ticks(LEAVE_PAUSE_TICKS);
    forget_key_presses();
}

void enter_screen(const Sound& music)
{
    stop_all_music();
    play_sound(music, PAN_CENTRE);
    forget_key_presses();
    hold_over_escape();
}

// Any key leaves, ESC and the function keys included.
void run_story_screen()
{
    enter_screen(intro_music);

    int32_t key_hold_frames = 0;
    while (!quit_requested()) {
        const int32_t frame_tick = game.tick_count;
        show_picture(story_image);
        take_mute_key();
        if (key_press_waiting() && held_long_enough(key_hold_frames))
            break;
        present_and_wait(frame_tick);
    }
    leave_screen();
}

// Keys that arrive while the countdown runs are thrown away, so a player still
// busy with the game's keys does not skip the screen.
void run_success_screen()
{
    enter_screen(success_music);
    game.success_countdown = SUCCESS_REFUSE_SECONDS;
    install_countdown();

    int32_t key_hold_frames = 0;
    while (!quit_requested()) {
        const int32_t frame_tick = game.tick_count;
        show_picture(success_image);
        take_mute_key();
        if (key_press_waiting() && game.success_countdown <= 0) {
            if (held_long_enough(key_hold_frames))
                break;
        } else {
            key_hold_frames = 0;
            forget_key_presses();
        }
        present_and_wait(frame_tick);
    }
    remove_countdown();
    leave_screen();
}
