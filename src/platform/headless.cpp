// Headless mode, for the replay driver, the tests and the benchmarks: the library without any device.
#include "platform/headless.h"

#include <allegro.h>

#include <cerrno>

#include "core/game_state.h"
#include "platform/keyboard.h"

namespace {
BITMAP* memory_display = nullptr;
}

void init_headless()
{
    if (memory_display)
        return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    catch_key_presses();
    set_color_depth(32);
    memory_display = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
}

bool running_headless()
{
    return memory_display != nullptr;
}

BITMAP* headless_display()
{
    return memory_display;
}
