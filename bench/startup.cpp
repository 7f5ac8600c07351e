// Start-up figures: the real start-up sequence, headless, timed to the first
// title frame, then the peak memory after a minute of a busy night's play.
#include <allegro.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "play/play.h"
#include "screens/start_up.h"
#include "screens/title.h"
#include "world/tile_map.h"

namespace {

std::chrono::steady_clock::time_point start;
double first_title_frame_ms = 0;

long peak_memory_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The title screen waits for its second tick after presenting its first frame:
// that is the moment the player sees the title. Then a key starts a game.
void on_title_tick()
{
    if (first_title_frame_ms == 0)
        first_title_frame_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    key[KEY_ENTER] = 1;
    simulate_keypress(KEY_ENTER << 8 | 13);
}

}  // namespace

int main()
{
    start = std::chrono::steady_clock::now();
    // game_main's start-up, with the headless library in place of the devices.
    load_initial_level();
    init_headless();
    start_loading();
    virtual_tick_hook = on_title_tick;
    game.story_enabled = FLAG_CLEAR;
    run_title_screen();
    virtual_tick_hook = nullptr;
    finish_loading();
    std::printf("start-up to everything loaded: %.1f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    key[KEY_ENTER] = 0;

    start_game();
    game.day_clock = 8000;
    game.day_number = 30;
    for (int frame = 0; frame < 3600; ++frame) {
        if (!play_pass())
            start_game();
        advance_virtual_tick();
    }
    std::printf("start-up to the first title frame: %.1f ms\n", first_title_frame_ms);
    std::printf("peak memory after a minute of play: %.1f MB\n", peak_memory_kb() / 1024.0);
    return 0;
}
