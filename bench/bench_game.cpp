// Benchmarks: frame composition, a whole play pass, the zombies' update and the
// start-up steps, each on the real game code and data files, against the floor
// of copying with memcpy as many bytes as a frame draws.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/headless.h"
#include "play/pass_end.h"
#include "play/pass_events_player.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "replay/program_state.h"
#include "session/program_reset.h"
#include "world/blasts.h"
#include "world/tile_map.h"
#include "world/world_build.h"
#include "zombies/zombie.h"
#include "zombies/zombie_move.h"

namespace {

constexpr int BUSY_BLASTS = 16;
constexpr int SCREEN_BYTES = SCREEN_WIDTH * SCREEN_HEIGHT * 4;

// The long walk: from past the morning banner to before the getting-late one,
// the hero walking right over the level's ground with the view scrolling after
// him, hopping (UP held) for a few passes of every so many to climb its steps.
constexpr int32_t WALK_FROM_CLOCK = 408;
constexpr int32_t WALK_UNTIL_CLOCK = 6400;
constexpr int WALK_HOP_EVERY = 52;
constexpr int WALK_HOP_PASSES = 12;

Zombie night_zombies[MAX_ZOMBIES];
Blast night_blasts[MAX_BLASTS];

void quiet_morning()
{
    start_headless_game_once(HEADLESS_DECODED_SOUNDS);
    reset_program();
    start_game();
    game.day_clock = 100;
}

// 128 zombies spread over the view (every tenth a parachutist, every tenth a
// jetpack zombie on the climb), 16 blasts, the inventory open, the framerate shown.
void busy_night()
{
    quiet_morning();
    game.day_clock = 4000;
    game.is_night = FLAG_SET;
    game.hero_pose = POSE_ASLEEP;
    game.day_number = 30;
    spawn_zombies();
    for (int i = 0; i < MAX_ZOMBIES; ++i) {
        Zombie& zombie = zombies[i];
        zombie.x = game.camera_x + (i * 97) % 760;
        zombie.y = game.camera_y + 100 + (i * 53) % 440;
        if (i % 10 == 3) {
            zombie.type = 3;
            zombie.first_frame = 21;
        } else if (i % 10 == 7) {
            zombie.type = 7;
            zombie.action = ACT_CLIMB;
            zombie.first_frame = 12;
        }
    }
    for (int b = 0; b < BUSY_BLASTS; ++b)
        blasts[b] = {game.camera_x + 32 * (b * 3 % 24), game.camera_y + 64 + 32 * (b % 12), b % 6, FLAG_SET,
                     1000 + b};
    inventory[0] = 1;
    inventory[1] = 2;
    game.inventory_open = FLAG_SET;
    game.show_framerate = 1;
    std::memcpy(night_zombies, zombies, sizeof zombies);
    std::memcpy(night_blasts, blasts, sizeof blasts);
}

// Puts the night back as it was, so every iteration draws the same scene.
void rewind_night()
{
    std::memcpy(zombies, night_zombies, sizeof zombies);
    std::memcpy(blasts, night_blasts, sizeof blasts);
    game.day_clock = 4000;
    game.hero_pose = POSE_ASLEEP;
    game.game_running = FLAG_SET;
    game.inventory_open = FLAG_SET;
}

long area(BITMAP* bitmap)
{
    return static_cast<long>(bitmap->w) * bitmap->h;
}

// The level as a game starts on it: the frame benchmarks' mornings and nights
// have no ground (reset_program leaves no world to restore).
void level_morning()
{
    quiet_morning();
    load_initial_level();
    build_world_layers();
}

// Back at the start of the day's walk, as the game starts it (the level
// whole again, what the last walk dug undone), later in the morning and with
// the framerate shown.
void rewind_walk()
{
    start_game();
    game.day_clock = WALK_FROM_CLOCK;
    game.show_framerate = 1;
}

enum class Scene { MORNING, WALK, BUSY_NIGHT };

// The pixels a frame draws, counting every drawing's destination rectangle
// (clipped to the screen) as written: the sky's bands, mountains and copy,
// the two world layers, the sky's small pictures, the hero, the score bar;
// the busy night adds its zombies, parachutes, jetpack figures, blasts and the
// inventory, the morning its banner.
long frame_pixels(Scene scene)
{
    const bool busy = scene == Scene::BUSY_NIGHT;
    long pixels = 5L * SCREEN_WIDTH * SCREEN_HEIGHT;
    pixels += area(busy ? moon_image : sun_image) + area(cloud1_image) + 2 * area(cloud2_image) + area(cloud3_image);
    pixels += 2 * 32 * 32;
    pixels += area(score_panel_image) + area(hud_strip) + 801L * 33 + 2 * 800L * 32 + 21L * 800;
    if (scene == Scene::MORNING)
        return pixels + 400L * 300;
    if (scene == Scene::WALK)
        return pixels;
    pixels += MAX_ZOMBIES * 32L * 32 + (MAX_ZOMBIES / 10) * (64L * 128 + 2 * 32 * 32);
    pixels += BUSY_BLASTS * 64L * 64;
    for (int k = 0; k < 8; ++k)
        pixels += (313L - 20 * k) * (311L - 20 * k);
    pixels += 16 * 64L * 64 + 72L * 72;
    return pixels;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

std::vector<char> floor_source(SCREEN_BYTES * 16);
std::vector<char> floor_target(SCREEN_BYTES * 16);

// memcpy of `bytes`, in screen-sized pieces.
void copy_floor(long bytes)
{
    for (long done = 0; done < bytes; done += SCREEN_BYTES) {
        const long piece = bytes - done < SCREEN_BYTES ? bytes - done : SCREEN_BYTES;
        std::memcpy(floor_target.data() + done % (SCREEN_BYTES * 15), floor_source.data() + done % (SCREEN_BYTES * 15),
                    static_cast<size_t>(piece));
    }
    benchmark::ClobberMemory();
}

// Times `work` on every iteration, and right after it the memcpy floor of
// `floor_bytes` and the physical limit of a frame (one full picture composed
// and one presented: two screens copied), interleaved so that all three see
// the same machine; reports the work's time and its ratio to each median.
template <typename Work>
void run_against_floor(benchmark::State& state, long floor_bytes, Work work)
{
    std::vector<double> work_times;
    std::vector<double> floor_times;
    std::vector<double> limit_times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto middle = std::chrono::steady_clock::now();
        copy_floor(floor_bytes);
        const auto floor_end = std::chrono::steady_clock::now();
        copy_floor(2L * SCREEN_BYTES);
        const auto end = std::chrono::steady_clock::now();
        const double work_seconds = std::chrono::duration<double>(middle - start).count();
        state.SetIterationTime(work_seconds);
        work_times.push_back(work_seconds);
        floor_times.push_back(std::chrono::duration<double>(floor_end - middle).count());
        limit_times.push_back(std::chrono::duration<double>(end - floor_end).count());
    }
    const double floor_median = median(floor_times);
    const double limit_median = median(limit_times);
    state.counters["floor_us"] = floor_median * 1e6;
    state.counters["median_us"] = median(work_times) * 1e6;
    state.counters["ratio_to_floor"] = median(work_times) / floor_median;
    state.counters["floor_MB"] = floor_bytes / 1e6;
    state.counters["two_screens_us"] = limit_median * 1e6;
    state.counters["ratio_to_two_screens"] = median(work_times) / limit_median;
}

void BM_DrawFrameQuietMorning(benchmark::State& state)
{
    quiet_morning();
    run_against_floor(state, frame_pixels(Scene::MORNING) * 4, [] {
        game.day_clock = 100;
        finish_pass();
    });
}

void BM_DrawFrameBusyNight(benchmark::State& state)
{
    busy_night();
    run_against_floor(state, frame_pixels(Scene::BUSY_NIGHT) * 4, [] {
        rewind_night();
        finish_pass();
    });
}

// Passes of the busy night, the scene rewound before each; `walking` puts
// every zombie a pixel further on than in the pass before. A pass also
// presents and clears the back buffer: two more screens.
void run_busy_passes(benchmark::State& state, bool walking)
{
    busy_night();
    int frame = 0;
    const long pass_bytes = (frame_pixels(Scene::BUSY_NIGHT) + 2L * SCREEN_WIDTH * SCREEN_HEIGHT) * 4;
    run_against_floor(state, pass_bytes, [&frame, walking] {
        rewind_night();
        ++frame;
        if (walking)
            for (Zombie& zombie : zombies)
                zombie.x += frame % 64;
        key[KEY_RIGHT] = (frame / 30) % 2;
        play_pass();
    });
    key[KEY_RIGHT] = 0;
}

void BM_PlayPassBusyNight(benchmark::State& state)
{
    run_busy_passes(state, false);
}

// What the night draws is never where it was, as when the wave walks.
void BM_PlayPassBusyNightMoving(benchmark::State& state)
{
    run_busy_passes(state, true);
}

// A day's walk to the right over the level, the view scrolling at most passes
// (a new scenery each time), digging where a step is too high. Walked again
// from its start before the day grows late: that pass also rebuilds the
// world, one in some 1500, which the median leaves out.
void BM_PlayPassLongWalk(benchmark::State& state)
{
    level_morning();
    rewind_walk();
    int pass = 0;
    key[KEY_RIGHT] = 1;
    const long pass_bytes = (frame_pixels(Scene::WALK) + 2L * SCREEN_WIDTH * SCREEN_HEIGHT) * 4;
    run_against_floor(state, pass_bytes, [&pass] {
        if (game.day_clock >= WALK_UNTIL_CLOCK) {
            rewind_walk();
            pass = 0;
        }
        key[KEY_UP] = pass % WALK_HOP_EVERY >= WALK_HOP_EVERY - WALK_HOP_PASSES;
        ++pass;
        play_pass();
    });
    key[KEY_RIGHT] = 0;
    key[KEY_UP] = 0;
}

void BM_UpdateZombies128(benchmark::State& state)
{
    busy_night();
    for (auto _ : state) {
        rewind_night();
        update_zombies();
        play_pass_events();  // the sounds and cells the rules decided, as every pass plays them
    }
}

void BM_BuildWorldLayers(benchmark::State& state)
{
    quiet_morning();
    for (auto _ : state) {
        restore_world();
        start_world_layers(true);
    }
}

// Each run keeps what it loaded (the game never unloads): a few iterations only.
void BM_LoadImages(benchmark::State& state)
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
    for (auto _ : state)
        load_images();
}

void BM_LoadSounds(benchmark::State& state)
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
    for (auto _ : state)
        load_sounds();
}

// A fixed count of frames: a minimum of manual time would take minutes of
// floor copies for a frame that draws next to nothing.
BENCHMARK(BM_DrawFrameQuietMorning)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5000);
BENCHMARK(BM_DrawFrameBusyNight)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5000);
BENCHMARK(BM_PlayPassBusyNight)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5000);
BENCHMARK(BM_PlayPassBusyNightMoving)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5000);
BENCHMARK(BM_PlayPassLongWalk)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5000);
BENCHMARK(BM_UpdateZombies128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWorldLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadImages)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
