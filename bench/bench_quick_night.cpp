// Benchmarks of the quick night: one tick of the first night's wave with the quick-night key held (four passes, one
// composed) against one at 1x, on the real game code and data files; a tick has 16.7 ms.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "replay/program_state.h"
#include "screens/quick_night.h"
#include "session/program_reset.h"
#include "sky/day_clock.h"
#include "world/tile_map.h"

namespace {

constexpr int32_t MID_NIGHT_CLOCK = NIGHTFALL_CLOCK / 2;

// The first game's night as it falls on the level, the digger asleep.
void first_night()
{
    start_headless_game_once(HEADLESS_DECODED_SOUNDS);
    reset_program();
    load_initial_level();
    build_world_layers();
    start_game();
    game.day_clock = NIGHTFALL_CLOCK - DAY_CLOCK_STEP;
    play_tick();
}

// Ticks of the night, `quick` with TAB held; the night kept from its dawn
// and the digger from being caught, so every tick is one of a night asleep.
void run_night_ticks(benchmark::State& state, bool quick)
{
    first_night();
    key[KEY_TAB] = quick ? 1 : 0;
    for (auto _ : state) {
        if (game.day_clock < MID_NIGHT_CLOCK)
            game.day_clock = NIGHTFALL_CLOCK - DAY_CLOCK_STEP;
        game.hero_pose = POSE_ASLEEP;
        game.death_passes = 0;
        game.game_running = FLAG_SET;
        play_tick();
    }
    key[KEY_TAB] = 0;
}

void BM_NightTickAt1x(benchmark::State& state)
{
    run_night_ticks(state, false);
}

void BM_NightTickQuick(benchmark::State& state)
{
    run_night_ticks(state, true);
}

}  // namespace

BENCHMARK(BM_NightTickAt1x)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_NightTickQuick)->Unit(benchmark::kMicrosecond)->Iterations(2000);
