// Start-up, timers and display: the library's devices, the 60 Hz tick, the F1 display switch.
#include "frame/system.h"

#include <allegro.h>
#include <semaphore.h>

#include <cerrno>
#include <cstdio>

#include "frame/background.h"
#include "frame/game_state.h"
#include "frame/pad.h"
#include "frame/pause.h"
#include "frame/quit.h"
#include "media/images.h"
#include "media/sounds.h"

#include "frame/window_icon.xpm"

// The X11 window icon, as XPM data, taken when the window is made. The
// library documents it but declares it in no installed header.
extern "C" void* allegro_icon;

void (*virtual_tick_hook)() = nullptr;

namespace {
bool headless = false;
bool display_hidden = false;
BITMAP* headless_display = nullptr;
bool countdown_installed = false;
int32_t virtual_countdown_ticks = 0;
constexpr int32_t TICKS_PER_SECOND = 60;
constexpr char WINDOW_TITLE[] = "Dusk Digger";

// Posted by every tick (and by a quit request), waited on between frames.
struct TickSemaphore {
    sem_t posted;
    TickSemaphore() { sem_init(&posted, 0, 0); }
} tick;

// What the library forgets with a new mode, given again after each one.
void dress_window()
{
    set_window_title(WINDOW_TITLE);
    set_display_switch_mode(SWITCH_BACKGROUND);
    remove_display_switch_callback(pause_on_focus_loss);
    set_display_switch_callback(SWITCH_OUT, pause_on_focus_loss);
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

// Real time: asleep until tick_count passes `last_tick`, or the program is asked to quit.
void sleep_until_tick_after(int32_t last_tick)
{
    while (game.tick_count <= last_tick && !quit_requested())
        sem_wait(&tick.posted);
}

}  // namespace

void tick_callback()
{
    game.tick_count += 1;
    sem_post(&tick.posted);
}

void framerate_callback()
{
    game.last_framerate = game.frame_count.load();
    game.frame_count = 0;
}

void countdown_callback()
{
    game.success_countdown -= 1;
}

bool init_system()
{
    allegro_icon = const_cast<char**>(window_icon);
    replace_library_background_thread();
    // Without a display or console the library cannot start, and any further
    // call would crash: leave quietly, as a failed display mode does.
    if (allegro_init() != 0)
        return false;
    install_timer();
    install_int_ex(tick_callback, BPS_TO_TIMER(60));
    install_int(framerate_callback, 1000);
    install_keyboard();
    install_pad();
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) != 0) {
        allegro_message("Error initialising sound system\n%s\n", allegro_error);
        request_quit(1);
        return false;
    }
    set_color_depth(desktop_color_depth());
    if (!set_display_mode(GFX_AUTODETECT_WINDOWED))
        return false;
    install_quit_handlers();
    return true;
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

void install_countdown()
{
    countdown_installed = true;
    virtual_countdown_ticks = 0;
    if (!headless)
        install_int_ex(countdown_callback, SECS_TO_TIMER(1));
}

void remove_countdown()
{
    countdown_installed = false;
    if (!headless)
        remove_int(countdown_callback);
}

void init_headless()
{
    if (headless)
        return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    headless_display = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    headless = true;
}

bool running_headless()
{
    return headless;
}

void advance_virtual_tick()
{
    if (virtual_tick_hook)
        virtual_tick_hook();
    tick_callback();
    if (game.tick_count % TICKS_PER_SECOND == 0)
        framerate_callback();
    if (countdown_installed && ++virtual_countdown_ticks % TICKS_PER_SECOND == 0)
        countdown_callback();
    advance_virtual_voices();
}

BITMAP* display_bitmap()
{
    return headless ? headless_display : screen;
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

void present_back_buffer(int width, int height)
{
    if (display_shown())
        blit(back_buffer, display_bitmap(), 0, 0, 0, 0, width, height);
}

void present_back_buffer_rows(int top, int height)
{
    if (display_shown())
        blit(back_buffer, display_bitmap(), 0, top, 0, top, back_buffer->w, height);
}

void wake_tick_waiters()
{
    sem_post(&tick.posted);
}

void wait_for_tick_after(int32_t frame_tick)
{
    if (headless) {
        while (game.tick_count <= frame_tick)
            advance_virtual_tick();
        return;
    }
    sleep_until_tick_after(frame_tick);
}

void wait_ticks(int32_t ticks)
{
    if (!headless)
        sleep_until_tick_after(game.tick_count + ticks - 1);
}
