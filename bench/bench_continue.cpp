// Benchmark of continuing a game: twenty minutes of passes rebuilt from their script, the last pass's picture composed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/random.h"
#include "platform/display.h"
#include "render/world_layers.h"
#include "replay/program_state.h"
#include "screens/continue_game.h"
#include "screens/game_summary.h"
#include "scripts/script.h"
#include "session/program_reset.h"

namespace {

// The 72,000 passes of bench/long_game.txt rebuilt as C on the title
// rebuilds an offered game, from the program as it starts; the figure the
// player waits through between the key and the paused picture.
void BM_ContinueTwentyMinuteGame(benchmark::State& state)
{
    std::ifstream file("../bench/long_game.txt");
    Script script;
    parse_script(file, "long_game.txt", script, std::cerr, SCRIPT_REPLAY);
    std::vector<double> times;
    long long passes = 0;
    for (auto _ : state) {
        start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
        reset_program();
        reset_random();
        build_world_layers();
        const auto start = std::chrono::steady_clock::now();
        hide_display(true);
        const bool unfinished = rebuild_game(script, "long_game.txt", true);
        hide_display(false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!unfinished)
            state.SkipWithError("the game ended in the rebuilding");
        passes = finished_run().passes;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    state.counters["game_passes"] = static_cast<double>(passes);
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["slowest_ms"] = times.back() * 1e3;
}

}  // namespace

BENCHMARK(BM_ContinueTwentyMinuteGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
