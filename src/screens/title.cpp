// Title screen: the picture, the key legend, the best run, the story switch and the scrolling band.
#include "screens/title.h"

#include <allegro.h>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "kept/settings.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "render/drawing.h"
#include "render/key_words.h"
#include "screens/best_runs_screen.h"
#include "screens/continue_game.h"
#include "screens/frame_loop.h"
#include "screens/options_screen.h"
#include "screens/screens.h"
#include "screens/start_up.h"

int32_t title_scroll_x = 0;

namespace {

constexpr int KEYS_X = 536;          // the key legend's top-left corner
constexpr int KEYS_Y = 16;
constexpr int INDICATOR_X = 752;     // the story on/off indicator, inside the legend's frame
                                     // as far from its right edge as the keys from its left
constexpr int INDICATOR_Y = 141;
constexpr int VERSION_X = 716;       // the version label
constexpr int VERSION_Y = 580;
constexpr int BAND_Y = 528;          // the scrolling band's top
constexpr int BAND_WIDTH = 800;      // the band's shown width
constexpr int BAND_STEP = 2;         // pixels the band moves per frame
constexpr int BEST_RUN_X = 24;       // the best run's line, under the band, left of the version
constexpr int BEST_RUN_Y = 580;
constexpr int CONTINUE_CENTRE_X = 400;  // the offered game's line, over the earth above "press a key"
constexpr int CONTINUE_Y = 466;
constexpr int CONTINUE_KEYS_Y = 163;    // its key, under the legend

constexpr int32_t SWITCH_PAUSE_TICKS = 6;  // after F1, F3 or M, so one press switches once
constexpr PadControl OPTIONS_BUTTON = PAD_Y;  // which no action of the game uses
constexpr PadControl CONTINUE_BUTTON = PAD_X;  // as C, while a game is offered

void draw_title_picture()
{
    draw_copy(title_image, back_buffer, 0, 0, 0, 0, title_image->w, title_image->h);
    draw_key_legend(back_buffer, KEYS_X, KEYS_Y);
    BITMAP* indicator = game.story_enabled != FLAG_CLEAR ? story_on_image : story_off_image;
    draw_sprite_at(back_buffer, indicator, INDICATOR_X, INDICATOR_Y);
    draw_sprite_at(back_buffer, version_image, VERSION_X, VERSION_Y);
    char best_run[96];
    describe_best_run(best_run, sizeof best_run);
    if (best_run[0])
        draw_words(back_buffer, BEST_RUN_X, BEST_RUN_Y, best_run, BODY_LETTERING);
    char offered_game[96];
    describe_offered_game(offered_game, sizeof offered_game);
    if (offered_game[0]) {
        draw_words_centred(back_buffer, CONTINUE_CENTRE_X, CONTINUE_Y, offered_game, BODY_LETTERING);
        draw_continue_legend(back_buffer, KEYS_X, CONTINUE_KEYS_Y);
    }
}

// Between switches only the band changes: its rows of the picture are laid
// again under it, and only they go to the display.
void restore_band_rows()
{
    draw_copy(title_image, back_buffer, 0, BAND_Y, 0, BAND_Y, BAND_WIDTH, title_scroll_image->h);
}

// The title's state through a visit.
int32_t key_hold_frames = 0;
bool whole_picture_due = true;
bool music_due = true;
bool r_was_down = false;        // R opens the table once per press
bool o_was_down = false;        // O (the pad's Y) opens the options once per press
bool back_from_screen = false;  // until the keys that opened and closed a screen are let go, no key counts
bool continue_chosen = false;   // C (the pad's X) is the key that leaves, while a game is offered

void open_title()
{
    key_hold_frames = 0;
    whole_picture_due = true;
    music_due = true;
    r_was_down = o_was_down = back_from_screen = continue_chosen = false;
}

void note_continue_key()
{
    const int continue_button = pad_controls[CONTINUE_BUTTON].device_input;
    if (game_offered() && (keyboard_holds(GAME_KEY_C) || press_waiting_of(GAME_KEY_C, continue_button) ||
                           device_pad.held[continue_button]))
        continue_chosen = true;
}

// F1, F3 and M act once per press: the presses are forgotten around a short pause.
void after_switch()
{
    key_hold_frames = 0;
    whole_picture_due = true;
    rest_before_next_frame(SWITCH_PAUSE_TICKS);
}

// R and O open their screens over the title, which is drawn whole again as they close.
bool opened_a_screen()
{
    const int options_button = pad_controls[OPTIONS_BUTTON].device_input;
    const bool r_down = keyboard_holds(GAME_KEY_R);
    const bool o_down = keyboard_holds(GAME_KEY_O) || device_pad.held[options_button];
    const bool r_pressed = (r_down && !r_was_down) || press_waiting_of(GAME_KEY_R, -1);
    const bool o_pressed = (o_down && !o_was_down) || press_waiting_of(GAME_KEY_O, options_button);
    if (r_pressed || o_pressed) {
        if (r_pressed) {
            run_best_runs_screen();
            music_due = true;
        } else {
            run_options_screen();
        }
        key_hold_frames = 0;
        whole_picture_due = true;
        back_from_screen = r_was_down = o_was_down = true;
        return true;
    }
    r_was_down = r_down;
    o_was_down = o_down;
    if (back_from_screen) {
        back_from_screen = r_down || o_down || key_down(INPUT_ESC);
        forget_key_presses();
    }
    return false;
}

// Nothing takes the presses here, so one press stays waiting and the
// screen leaves eight frames later even if the key was let go.
ScreenStep title_step()
{
    // At the program's start the title shows while its sounds are still
    // being decoded: the music and the speech start once they are.
    if (music_due && title_sounds_loaded()) {
        enter_screen(intro_music);
        music_due = false;
    }
    play_intro_speech_when_loaded();
    if (opened_a_screen())
        return SCREEN_AGAIN;
    if (!key_press_waiting())
        return SCREEN_GOES_ON;
    if (keyboard_holds(GAME_KEY_F3) || press_waiting_of(GAME_KEY_F3, -1)) {
        flip_story();
        after_switch();
        return SCREEN_AGAIN;
    }
    note_continue_key();
    return held_long_enough(key_hold_frames) ? SCREEN_LEAVES : SCREEN_GOES_ON;
}

void draw_title()
{
    if (whole_picture_due)
        draw_title_picture();
    else
        restore_band_rows();
    draw_title_scroll();
}

// Between switches only the band's rows go to the display.
FramePush title_push()
{
    const FramePush push = whole_picture_due ? PUSH_WHOLE : FramePush{true, false, BAND_Y, title_scroll_image->h};
    whole_picture_due = false;
    return push;
}

void close_title()
{
    leave_screen();
    if (key_down(INPUT_ESC))
        request_quit(0);
}

const Screen title_screen = {
    open_title,                             // enter
    nullptr,                                // take_press: any press is "a key"
    title_step,                             // step
    nullptr,                                // after_step
    draw_title,                             // draw
    title_push,                             // push
    close_title,                            // leave
    after_switch,                           // switched
    {SWITCH_ANY_PRESS, SWITCH_ANY_PRESS},   // switches: M and F1 on their press, however short, as F3, R and O
    false,                                  // reads_own_input
    true,                                   // keeps_settings
    MUTE_MARK_ON_SCREENS,                   // mute_mark
    SCREEN_CLOSING_REST_TICKS,              // closing_rest_ticks
    nullptr,                                // waits_for_input
};

}  // namespace

void draw_title_scroll()
{
    draw_masked(title_scroll_image, back_buffer, title_scroll_x, 0, 0, BAND_Y, BAND_WIDTH, title_scroll_image->h);
    title_scroll_x += BAND_STEP;
    if (title_scroll_x >= title_scroll_image->w - BAND_WIDTH)
        title_scroll_x = 0;
}

void run_title_screen()
{
    run_screen(title_screen);
}

bool title_chose_continue()
{
    return continue_chosen && game_offered() && !quit_requested();
}

void reset_title()
{
    title_scroll_x = 0;
}
