// Pause: P, or the window losing the input focus, stops every game rule until P is pressed again.
#include "play/pause.h"

#include "core/game_state.h"
#include "core/input.h"
#include "media/images.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "platform/input_devices.h"
#include "platform/voices.h"
#include "play/mute_mark.h"
#include "render/banners.h"
#include "render/key_words.h"

namespace {

// The banner's place: the middle of the frame, where the day's banners go.
constexpr int BANNER_X = 200;
constexpr int BANNER_Y = 150;
constexpr int BANNER_WIDTH = 400;
constexpr int BANNER_HEIGHT = 300;

bool& paused = game.paused;
bool paused_frame_shown = false;

void start_pause()
{
    paused = true;
    paused_frame_shown = false;
    hold_all_voices();
}

void stop_pause()
{
    paused = false;
    release_all_voices();
    present_picture(back_buffer);
}

}  // namespace

// Losing the focus presses P for the game, so that a recording of the keys
// pauses there too. While a script steers (a recording watched), the viewer
// takes the focus loss: the script's game is never paused by it.
bool update_pause()
{
    if (!input_from_script() && take_focus_loss() && !paused)
        input.down[INPUT_P] = input.newly_down[INPUT_P] = true;
    if (!key_pressed(INPUT_P))
        return paused;
    if (paused)
        stop_pause();
    else
        start_pause();
    return true;
}

bool game_paused()
{
    return paused;
}

// back_buffer still holds the picture the next pass would have shown; it
// stays untouched for the pass after the pause, and the banner goes straight
// onto the display, lettered with the pause key, on its panel over a day's banner.
void show_paused_frame()
{
    if (paused_frame_shown || !display_shown())
        return;
    present_picture(back_buffer);
    letter_paused_banner(day_banner_shown() != nullptr);
    present_sprite(paused_canvas, BANNER_X, BANNER_Y, BANNER_WIDTH, BANNER_HEIGHT);
    show_mute_mark(MUTE_MARK_TOP_IN_PLAY);
    paused_frame_shown = true;
}

void redraw_paused_frame()
{
    paused_frame_shown = false;
}

void end_pause()
{
    if (paused)
        drop_held_voices();
    paused = false;
    take_focus_loss();
}
