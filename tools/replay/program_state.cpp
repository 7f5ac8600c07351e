// Program state for tools and tests that run many games in one process.
#include "replay/program_state.h"

#include "media/images.h"
#include "media/sounds.h"
#include "platform/headless.h"
#include "render/world_layers.h"
#include "world/tile_map.h"

void start_headless_game_once(HeadlessSounds sounds)
{
    static bool started = false;
    // Kept apart from `started`, so that after a first call without sounds a later one can still
    // load them.
    static bool sounds_loaded = false;
    if (!started) {
        init_headless();
        load_initial_level();
        load_images();
        build_world_layers();
        started = true;
    }
    if (sounds != HEADLESS_WITHOUT_SOUNDS && !sounds_loaded) {
        if (sounds == HEADLESS_SILENT_SOUNDS)
            load_silent_sounds();
        else
            load_sounds();
        // Both kinds share this flag: after silent sounds, a later call for decoded ones loads
        // nothing, and the reverse.
        sounds_loaded = true;
    }
}
