// Program state for tools and tests that run many games in one process.
#include "replay/program_state.h"

#include "media/images.h"
#include "media/sounds.h"
#include "platform/headless.h"
#include "world/tile_map.h"
#include "world/world_layers.h"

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
