// Benchmark of the ghost's run at a game's start: twenty minutes of a best run played again aside into its table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/random.h"
#include "play/play.h"
#include "render/ghost_draw.h"
#include "render/world_layers.h"
#include "replay/program_state.h"
#include "screens/ghost_run.h"
#include "scripts/script.h"
#include "session/program_reset.h"

namespace {

// The game a player's start gives the ghost's run to keep aside, then the
// twenty minutes of bench/long_game.txt (72,000 passes, forty-eight days)
// as the best run: the time the player waits at the game's start, against
// MOST_GHOST_RUN_SECONDS.
void BM_GhostOfTwentyMinutes(benchmark::State& state)
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
    reset_program();
    reset_random();
    build_world_layers();
    std::ifstream file("../bench/long_game.txt");
    Script script;
    parse_script(file, "long_game.txt", script, std::cerr, SCRIPT_REPLAY);
    start_game();
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(run_ghost(script, 1));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = seconds > slowest ? seconds : slowest;
    }
    state.counters["table_passes"] = ghost_pass_count;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["bound_ms"] = MOST_GHOST_RUN_SECONDS * 1e3;
}

}  // namespace

BENCHMARK(BM_GhostOfTwentyMinutes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
