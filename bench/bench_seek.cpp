// Benchmarks of watching like a video: the rules without pictures, a jump of ten seconds, a showing at 16x, a pause skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "core/random.h"
#include "media/images.h"
#include "platform/display.h"
#include "play/pass_end.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "replay/program_state.h"
#include "replay/replay.h"
#include "scripts/recorded_pauses.h"
#include "scripts/script.h"
#include "scripts/seek.h"
#include "session/program_reset.h"

namespace {

constexpr int PASSES_PER_SECOND = 60;
constexpr int JUMP_PASSES = 10 * PASSES_PER_SECOND;
constexpr int FASTEST_SPEED = 16;

// The program as it starts, the random numbers too: each script's game is
// the one its own run of the replay driver plays.
void as_at_program_start()
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
    reset_program();
    reset_random();
    build_world_layers();
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string script_text(const char* file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole replay driver's run of the file, printing every 1000th pass as
// `duskdigger-replay --every 1000` does, with or without pictures.
double replay_seconds(const std::string& text, bool pictures)
{
    std::istringstream in(text);
    std::ostringstream out;
    as_at_program_start();
    ReplayOptions options;
    options.every = 1000;
    options.out = &out;
    options.pictures = pictures;
    const auto start = std::chrono::steady_clock::now();
    run_replay_script(in, "long_walk.txt", options, std::cerr);
    return seconds_since(start);
}

// The 9,000 passes of the long walk (nights, blasts, digs) with and without
// pictures, by turns in the same run; the start-up both share (loading the
// pictures and sounds, a quarter of a second) is left out.
void BM_ReplayWithoutPictures(benchmark::State& state)
{
    const std::string text = script_text("../bench/long_walk.txt");
    std::vector<double> with, without;
    for (auto _ : state) {
        with.push_back(replay_seconds(text, true));
        without.push_back(replay_seconds(text, false));
        state.SetIterationTime(without.back());
    }
    std::sort(with.begin(), with.end());
    std::sort(without.begin(), without.end());
    state.counters["with_pictures_ms"] = with[with.size() / 2] * 1e3;
    state.counters["without_pictures_ms"] = without[without.size() / 2] * 1e3;
    state.counters["times_faster"] = with[with.size() / 2] / without[without.size() / 2];
}

Script parsed(const char* file)
{
    std::istringstream in(script_text(file));
    Script script;
    parse_script(in, file, script, std::cerr, SCRIPT_REPLAY);
    return script;
}

// Jumps of ten seconds back and on from places all over the twenty minutes
// of bench/long_game.txt, each to its composed picture; the survey's time too.
void BM_JumpTenSeconds(benchmark::State& state)
{
    as_at_program_start();
    const Script script = parsed("../bench/long_game.txt");
    prepare_seeking();
    start_game();
    ScriptPlace place;
    ScriptRunHooks hooks;
    const auto survey_start = std::chrono::steady_clock::now();
    survey_game(script, "long_game.txt", hooks, place, std::cerr);
    const double survey = seconds_since(survey_start);
    const int passes = surveyed_passes();
    int game_pass = 0;
    unsigned next = 12345;
    std::vector<double> times;
    for (auto _ : state) {
        next = next * 1103515245u + 12345u;
        const int from = static_cast<int>(next % static_cast<unsigned>(passes - 2 * JUMP_PASSES)) + JUMP_PASSES;
        seek_pass(from, script, "long_game.txt", hooks, place, game_pass, std::cerr);
        const int to = from + (times.size() % 2 == 0 ? -JUMP_PASSES : JUMP_PASSES);
        const auto start = std::chrono::steady_clock::now();
        seek_pass(to, script, "long_game.txt", hooks, place, game_pass, std::cerr);
        const double seconds = seconds_since(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    state.counters["game_passes"] = passes;
    state.counters["survey_ms"] = survey * 1e3;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["slowest_ms"] = times.back() * 1e3;
}

// The long walk shown at 16x as the viewer shows it: sixteen passes a tick,
// the last composed and presented whole. A tick lasts 1/60 s, or longer when
// its work does: the showing's length is the sum.
void BM_ShowAtSixteenTimes(benchmark::State& state)
{
    const Script script = parsed("../bench/long_walk.txt");
    ScriptRunHooks hooks;
    for (auto _ : state) {
        as_at_program_start();
        start_game();
        ScriptPlace place;
        double shown = 0, slowest = 0, work = 0;
        ScriptStep step = STEP_PASS;
        while (step == STEP_PASS) {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < FASTEST_SPEED && step == STEP_PASS; ++n) {
                const PassPictures pictures(n + 1 == FASTEST_SPEED);
                step = run_script_pass(script, "long_walk.txt", hooks, place, std::cerr);
            }
            present_picture(back_buffer);
            const double tick = seconds_since(start);
            work += tick;
            slowest = std::max(slowest, tick);
            shown += std::max(tick, 1.0 / PASSES_PER_SECOND);
        }
        state.SetIterationTime(shown);
        state.counters["shown_s"] = shown;
        state.counters["work_s"] = work;
        state.counters["slowest_tick_ms"] = slowest * 1e3;
        state.counters["passes"] = place.passes_run;
    }
}

// The rest of a recorded pause of half an hour, run unseen within one tick
// of the showing, as the viewer skips it once it has shown its first second.
void BM_SkipHalfAnHourPaused(benchmark::State& state)
{
    constexpr int PAUSED_PASSES = 30 * 60 * PASSES_PER_SECOND;
    std::istringstream in("hold 60 RIGHT\nhold 1 P\nwait " + std::to_string(PAUSED_PASSES) +
                          "\nhold 1 P\nhold 60 RIGHT\n");
    Script script;
    parse_script(in, "paused.txt", script, std::cerr, SCRIPT_REPLAY);
    as_at_program_start();
    prepare_seeking();
    start_game();
    ScriptPlace place;
    ScriptRunHooks hooks;
    survey_game(script, "paused.txt", hooks, place, std::cerr);
    RecordedPause pause = {};
    recorded_pause_at(61, pause);
    const int shown_until = pause.first + PASSES_PER_SECOND - 1;
    int game_pass = 0;
    std::vector<double> times;
    for (auto _ : state) {
        seek_pass(shown_until, script, "paused.txt", hooks, place, game_pass, std::cerr);
        const auto start = std::chrono::steady_clock::now();
        run_unseen_to(pause.last, script, "paused.txt", hooks, place, game_pass, std::cerr);
        const double seconds = seconds_since(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    state.counters["skipped_passes"] = pause.last - shown_until;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["ns_per_pass"] = times[times.size() / 2] * 1e9 / (pause.last - shown_until);
}

}  // namespace

BENCHMARK(BM_ReplayWithoutPictures)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_JumpTenSeconds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(BM_ShowAtSixteenTimes)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SkipHalfAnHourPaused)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
