// Program reset: every module's state back to program start, as a showing from a recording's start needs it.
#include "session/program_reset.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "core/random.h"
#include "hero/hero_animation.h"
#include "hero/inventory.h"
#include "kept/best_runs.h"
#include "kept/kept_sessions.h"
#include "media/music_preview.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "platform/voices.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/damage.h"
#include "render/way_strip.h"
#include "screens/continue_game.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "screens/quick_night.h"
#include "screens/start_up.h"
#include "screens/title.h"
#include "scripts/recording.h"
#include "scripts/watch.h"
#include "world/blasts.h"
#include "world/dig.h"
#include "world/tile_map.h"
#include "zombies/zombie.h"

// Waits for the loader thread, then calls the modules' resets one after another; those of the
// blasts and the digging write through references into the shared game record.
void reset_program()
{
    // Must stay first: the loader draws random numbers while building the world layers, so it may
    // not run beside reset_random.
    finish_loading();
    reset_game_state();
    reset_random();
    clear_pass_events();
    reset_tile_map();
    reset_blasts();
    // A dig counter left at 7 would make the next run's first call a stroke instead of its eighth.
    reset_dig();
    reset_zombies();
    reset_inventory();
    reset_hero_animation();
    forget_damage();
    reset_way_strip();
    reset_play();
    reset_pass_end();
    end_pause();
    reset_clock();
    reset_display();
    reset_focus();
    clear_quit_request();
    reset_sounds();
    reset_music_preview();
    reset_voices();
    release_all_keys();
    // Frees both file slots; start_recording zeroes its pass count only when no file is open.
    finish_recording();
    reset_watch();
    reset_title();
    reset_best_runs();
    // Turns keeping on again, so a keep_sessions(false) must be repeated after this.
    reset_kept_sessions();
    reset_continue_game();
    reset_game_summary();
    reset_quick_night();
    reset_ghost_run();
}
