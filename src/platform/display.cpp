// The display: the window at its scale or covering its monitor, and presenting a picture.
//
// The picture is always 800x600; only how it is shown changes. The window is
// a whole multiple of it that fits its monitor; full screen is the same
// window grown to the monitor's size and handed to the window manager as a
// full-screen window, so the monitor's mode never changes.
#include "platform/display.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "core/game_state.h"
#include "platform/focus.h"
#include "platform/headless.h"
#include "platform/monitors.h"
#include "platform/presenter.h"
#include "platform/quit.h"
#include "platform/window_identity.h"

// Last: X11's macros would clash with the names in the headers above.
#include <X11/Xatom.h>
#include <xalleg.h>

namespace {

bool display_hidden = false;
DisplayChoices choices;
void (*before_mode_change)() = nullptr;

// The picture the display holds, and the rectangle holding every sprite
// presented over it since (empty when none).
const BITMAP* presented = nullptr;
PictureRect sprites_over = {};

// The keys that change only the display, each acting once per press.
enum DisplayKey { KEY_FULL_SCREEN, KEY_SMALLER, KEY_LARGER, DISPLAY_KEYS };
bool display_key_was_down[DISPLAY_KEYS] = {};

// What the library forgets with a new mode, given again after each one.
void dress_window()
{
    set_window_title(WINDOW_TITLE);
    set_display_switch_mode(SWITCH_BACKGROUND);
    remove_display_switch_callback(note_focus_loss);
    remove_display_switch_callback(note_focus_back);
    set_display_switch_callback(SWITCH_OUT, note_focus_loss);
    set_display_switch_callback(SWITCH_IN, note_focus_back);
}

Atom atom(const char* name)
{
    return XInternAtom(_xwin.display, name, False);
}

// Whether a window manager runs that takes the standard full-screen request.
bool manager_takes_full_screen()
{
    Atom type;
    int format;
    unsigned long count;
    unsigned long left;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(_xwin.display, DefaultRootWindow(_xwin.display), atom("_NET_SUPPORTED"), 0, 4096,
                           False, XA_ATOM, &type, &format, &count, &left, &data) == Success && data) {
        const Atom full_screen = atom("_NET_WM_STATE_FULLSCREEN");
        const Atom* supported = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = supported[i] == full_screen;
    }
    if (data)
        XFree(data);
    return found;
}

// The standard request to the window manager to add or remove full screen.
void ask_full_screen(bool full)
{
    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = _xwin.wm_window;
    request.xclient.message_type = atom("_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = full ? 1 : 0;  // add or remove
    request.xclient.data.l[1] = static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN"));
    request.xclient.data.l[3] = 1;  // from an application
    XSendEvent(_xwin.display, DefaultRootWindow(_xwin.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

// Moves the window where the layout puts it. Full screen without a window
// manager that takes the request, the window of the monitor's size placed
// over it covers it just as well.
void place_window(const ScreenRect& window, bool full)
{
    if (!_xwin.display || _xwin.wm_window == None)
        return;
    XLOCK();
    XMoveWindow(_xwin.display, _xwin.wm_window, window.x, window.y);
    if (full && manager_takes_full_screen())
        ask_full_screen(true);
    XSync(_xwin.display, False);
    XUNLOCK();
}

void leave_full_screen()
{
    if (!_xwin.display || _xwin.wm_window == None)
        return;
    XLOCK();
    ask_full_screen(false);
    XSync(_xwin.display, False);
    XUNLOCK();
}

Layout layout_for(const DisplayChoices& chosen)
{
    const ScreenRect monitor = monitor_of_window();
    return chosen.full_screen ? full_screen_layout(monitor, chosen.whole_full_screen)
                              : window_layout(monitor, chosen.window_scale);
}

bool set_display(const DisplayChoices& chosen)
{
    if (before_mode_change)
        before_mode_change();
    const Layout layout = layout_for(chosen);
    expect_own_focus_change();
    if (!chosen.full_screen && game.windowed_mode == 0)
        leave_full_screen();
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, layout.window.width, layout.window.height, 0, 0) != 0)
        return false;
    dress_window();
    place_window(layout.window, chosen.full_screen);
    lay_out_window(layout);
    presented = nullptr;
    game.windowed_mode = chosen.full_screen ? 0 : 1;
    return true;
}

// A display that cannot be set leaves the game in the one it came from; only
// when neither can be set is there nothing left to play in.
void change_display(const DisplayChoices& wanted)
{
    if (set_display(wanted)) {
        choices = wanted;
        return;
    }
    if (set_display(choices))
        return;
    std::fprintf(stderr, "duskdigger: cannot set a display mode: %s\n", allegro_error);
    request_quit(1);
}

bool display_key_down(DisplayKey which)
{
    switch (which) {
    case KEY_FULL_SCREEN: return key[KEY_F11] || (key[KEY_ENTER] && (key_shifts & KB_ALT_FLAG));
    case KEY_SMALLER: return key[KEY_MINUS] || key[KEY_MINUS_PAD];
    default: return key[KEY_EQUALS] || key[KEY_PLUS_PAD];
    }
}

}  // namespace

bool open_window()
{
    set_color_depth(desktop_color_depth());
    return set_display(choices);
}

void choose_display(const DisplayChoices& chosen)
{
    choices = chosen;
}

DisplayChoices display_choices()
{
    return choices;
}

void guard_display_changes(void (*before)())
{
    before_mode_change = before;
}

void toggle_display_mode()
{
    DisplayChoices wanted = choices;
    wanted.full_screen = !choices.full_screen;
    change_display(wanted);
}

int window_scale_now()
{
    return window_layout(monitor_of_window(), choices.window_scale).window.width / SCREEN_WIDTH;
}

int window_scale_most()
{
    return largest_window_scale(monitor_of_window());
}

void step_window_scale(int step)
{
    DisplayChoices wanted = choices;
    wanted.window_scale = window_scale_now() + step;
    if (wanted.window_scale < 1 || wanted.window_scale > window_scale_most())
        return;
    if (choices.full_screen)
        choices = wanted;
    else
        change_display(wanted);
}

void choose_whole_full_screen(bool whole)
{
    DisplayChoices wanted = choices;
    wanted.whole_full_screen = whole;
    if (!choices.full_screen)
        choices = wanted;
    else if (whole != choices.whole_full_screen)
        change_display(wanted);
}

// In the window: a whole step of scale within what the monitor allows. Full
// screen: smaller is whole-number scaling, larger the fitted picture.
void step_display_scale(int step)
{
    if (choices.full_screen)
        choose_whole_full_screen(step < 0);
    else
        step_window_scale(step);
}

bool read_display_keys()
{
    if (running_headless())
        return false;
    bool any_down = false;
    for (int k = 0; k < DISPLAY_KEYS; ++k) {
        const DisplayKey which = static_cast<DisplayKey>(k);
        const bool down = display_key_down(which);
        if (down && !display_key_was_down[k]) {
            if (which == KEY_FULL_SCREEN)
                toggle_display_mode();
            else
                step_display_scale(which == KEY_SMALLER ? -1 : 1);
        }
        display_key_was_down[k] = down;
        any_down = any_down || down;
    }
    return any_down;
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

void present_picture(BITMAP* picture)
{
    present_picture_rows(picture, 0, SCREEN_HEIGHT);
}

void present_picture_rows(BITMAP* picture, int top, int height)
{
    if (!display_shown()) {
        presented = nullptr;
        return;
    }
    if (running_headless())
        blit(picture, display_bitmap(), 0, top, 0, top, SCREEN_WIDTH, height);
    else
        present_to_window(picture, top, height);
    if (top == 0 && height == SCREEN_HEIGHT) {
        presented = picture;
        sprites_over = {};
    } else if (picture != presented) {
        presented = nullptr;
    }
}

void present_sprite(BITMAP* sprite, int x, int y, int width, int height)
{
    if (!display_shown()) {
        presented = nullptr;
        return;
    }
    if (running_headless())
        masked_blit(sprite, display_bitmap(), 0, 0, x, y, width, height);
    else
        present_sprite_to_window(sprite, x, y, width, height);
    if (sprites_over.width == 0) {
        sprites_over = {x, y, width, height};
        return;
    }
    const int right = std::max(sprites_over.x + sprites_over.width, x + width);
    const int bottom = std::max(sprites_over.y + sprites_over.height, y + height);
    sprites_over.x = std::min(sprites_over.x, x);
    sprites_over.y = std::min(sprites_over.y, y);
    sprites_over.width = right - sprites_over.x;
    sprites_over.height = bottom - sprites_over.y;
}

void present_picture_rects(BITMAP* picture, const PictureRect* rects, int count)
{
    if (!display_shown()) {
        presented = nullptr;
        return;
    }
    if (picture != presented) {
        present_picture(picture);
        return;
    }
    const PictureRect under_sprites = sprites_over;
    sprites_over = {};
    if (running_headless()) {
        BITMAP* display = display_bitmap();
        for (int r = 0; r < count; ++r)
            blit(picture, display, rects[r].x, rects[r].y, rects[r].x, rects[r].y, rects[r].width, rects[r].height);
        if (under_sprites.width > 0)
            blit(picture, display, under_sprites.x, under_sprites.y, under_sprites.x, under_sprites.y,
                 under_sprites.width, under_sprites.height);
    } else {
        present_rects_to_window(picture, rects, count, under_sprites);
    }
}

void reset_display()
{
    display_hidden = false;
    presented = nullptr;
    sprites_over = {};
    for (bool& was_down : display_key_was_down)
        was_down = false;
}
