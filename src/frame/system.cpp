// Start-up, timers and display: the library's devices, the 60 Hz tick, the F1 display switch.
#include "frame/system.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>

#include "frame/game_state.h"
#include "media/images.h"
#include "media/sounds.h"

void (*virtual_tick_hook)() = nullptr;

namespace {
bool headless = false;
BITMAP* headless_display = nullptr;
bool countdown_installed = false;
int32_t virtual_countdown_ticks = 0;
constexpr int32_t TICKS_PER_SECOND = 60;
}

void tick_callback()
{
    game.tick_count += 1;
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

void init_system()
{
    // Without a display or console the library cannot start, and any further
    // call would crash: leave quietly, as a failed display mode does.
    if (allegro_init() != 0)
        std::exit(0);
    install_timer();
    install_int_ex(tick_callback, BPS_TO_TIMER(60));
    install_int(framerate_callback, 1000);
    install_keyboard();
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) != 0) {
        allegro_message("Error initialising sound system\n%s\n", allegro_error);
        std::exit(1);
    }
    set_color_depth(desktop_color_depth());
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) != 0)
        std::exit(0);
    set_display_switch_mode(SWITCH_BACKGROUND);
}

void toggle_display_mode()
{
    const int card = game.windowed_mode == 1 ? GFX_AUTODETECT : GFX_AUTODETECT_WINDOWED;
    if (set_gfx_mode(card, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0) != 0)
        std::exit(0);
    game.windowed_mode = game.windowed_mode == 0 ? 1 : 0;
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

void present_back_buffer(int width, int height)
{
    blit(back_buffer, display_bitmap(), 0, 0, 0, 0, width, height);
}

void wait_for_tick_after(int32_t frame_tick, bool yield)
{
    if (headless) {
        while (game.tick_count <= frame_tick)
            advance_virtual_tick();
        return;
    }
    while (game.tick_count <= frame_tick)
        if (yield)
            rest(0);
}
