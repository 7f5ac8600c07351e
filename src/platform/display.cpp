// The display: the window and the F1 switch of mode, presenting a picture, and the focus.
#include "platform/display.h"

#include <allegro.h>

#include <atomic>
#include <cstdio>

#include "core/game_state.h"
#include "platform/headless.h"
#include "platform/quit.h"

namespace {

constexpr char WINDOW_TITLE[] = "Dusk Digger";

bool display_hidden = false;
std::atomic<bool> focus_lost{false};

// What the library forgets with a new mode, given again after each one.
void dress_window()
{
    set_window_title(WINDOW_TITLE);
    set_display_switch_mode(SWITCH_BACKGROUND);
    remove_display_switch_callback(note_focus_loss);
    set_display_switch_callback(SWITCH_OUT, note_focus_loss);
}

bool set_display_mode(int card)
{
    if (set_gfx_mode(card, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) != 0)
        return false;
    dress_window();
    return true;
}

int card_for(int32_t windowed_mode)
{
    return windowed_mode == 1 ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT;
}

}  // namespace

bool open_window()
{
    set_color_depth(desktop_color_depth());
    return set_display_mode(GFX_AUTODETECT_WINDOWED);
}

// A mode that cannot be set leaves the game in the one it came from; only
// when neither can be set is there nothing left to play in.
void toggle_display_mode()
{
    const int32_t other_mode = game.windowed_mode == 1 ? 0 : 1;
    if (set_display_mode(card_for(other_mode))) {
        game.windowed_mode = other_mode;
        return;
    }
    if (set_display_mode(card_for(game.windowed_mode)))
        return;
    std::fprintf(stderr, "duskdigger: cannot set a display mode: %s\n", allegro_error);
    request_quit(1);
}

BITMAP* display_bitmap()
{
    return running_headless() ? headless_display() : screen;
}

// Nothing is shown once the program is leaving: the display may be gone.
bool display_shown()
{
    return !display_hidden && !quit_requested() && display_bitmap();
}

void hide_display(bool hidden)
{
    display_hidden = hidden;
}

void present_picture(BITMAP* picture, int width, int height)
{
    if (display_shown())
        blit(picture, display_bitmap(), 0, 0, 0, 0, width, height);
}

void present_picture_rows(BITMAP* picture, int top, int height)
{
    if (display_shown())
        blit(picture, display_bitmap(), 0, top, 0, top, picture->w, height);
}

void note_focus_loss()
{
    focus_lost.store(true);
}

bool take_focus_loss()
{
    return focus_lost.exchange(false);
}

void reset_display()
{
    display_hidden = false;
    focus_lost.store(false);
}
