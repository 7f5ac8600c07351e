// Program state for tools and tests that run many games in one process.
#include "replay/program_state.h"

#include <allegro.h>
#include <cstring>

#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/main_loop.h"
#include "frame/pause.h"
#include "frame/quit.h"
#include "frame/random.h"
#include "frame/system.h"
#include "hero/hero_draw.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "media/sounds.h"
#include "media/title.h"
#include "world/blasts.h"
#include "world/dig.h"
#include "world/tile_map.h"
#include "world/world_layers.h"
#include "zombies/zombie.h"

void start_headless_game_once(bool with_sounds)
{
    static bool started = false;
    static bool sounds_loaded = false;
    if (!started) {
        init_headless();
        load_initial_level();
        load_images();
        build_world_layers();
        started = true;
    }
    if (with_sounds && !sounds_loaded) {
        load_sounds();
        sounds_loaded = true;
    }
}

void release_all_keys()
{
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
    clear_keybuf();
    clear_input();
}

void reset_program_state()
{
    reset_game_state();
    load_initial_level();
    std::memset(tile_map_backup, 0, sizeof tile_map_backup);
    std::memset(blasts, 0, sizeof blasts);
    std::memset(zombies, 0, sizeof zombies);
    std::memset(inventory, 0, sizeof inventory);
    blast_pacing_counter = 0;
    dig_left_counter = dig_right_counter = dig_down_counter = 0;
    sleep_anim_counter = 0;
    panel_blink_counter = 0;
    title_scroll_x = 0;
    frame_start_tick = 0;
    death_frames = 0;
    game_end_cause = END_NONE;
    win_screen = nullptr;
    virtual_tick_hook = nullptr;
    end_pause();
    clear_quit_request();
    script_rand(nullptr, 0);
    stop_all_music();
    release_all_keys();
    clear_sound_log();
}
