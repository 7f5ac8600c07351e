// Soak: long replays of random key presses, checking the game's invariants after every frame.
//
// Each seed makes its own script: days of random walking, digging, jumping and
// menu work, jumps of the clock to dusk and dawn so that many nights pass,
// day numbers that bring full waves of 128 zombies, and the hero pushed into
// the corners of the world. A game that ends (caught, ESC, a win) is followed
// at once by a new one. Exit code 1 when an invariant broke.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "render/world_layers.h"
#include "replay/replay.h"

namespace {

struct SoakFigures {
    long frames = 0;
    int nights = 0;
    int highest_day = 0;
    int most_zombies = 0;
    int failures = 0;
};
SoakFigures figures;
int32_t was_night = 0;
constexpr int BLOCK_CHECK_EVERY = 1000;  // frames between checks of the layers' block masks

void fail(int frame, const char* what, long value)
{
    if (++figures.failures <= 20)
        std::fprintf(stderr, "frame %d: %s (%ld)\n", frame, what, value);
}

void check_invariants(int frame)
{
    ++figures.frames;
    if (game.hero_y > HERO_MAX_Y)
        fail(frame, "hero_y below the lowest screen position", game.hero_y);
    if (game.camera_x < 0 || game.camera_x > 7392)
        fail(frame, "camera_x outside 0..7392", game.camera_x);
    if (game.camera_y < 0 || game.camera_y > 424)
        fail(frame, "camera_y outside 0..424", game.camera_y);
    if (game.zombie_count < 0 || game.zombie_count > 128)
        fail(frame, "zombie_count outside 0..128", game.zombie_count);
    if (game.jump_energy < 0 || game.jump_energy > 2048)
        fail(frame, "jump_energy outside 0..2048", game.jump_energy);
    if (game.day_clock < 0 || game.day_clock > 8128)
        fail(frame, "day_clock outside 0..8128", game.day_clock);
    bool empty_seen = false;
    for (int slot = 0; slot < INVENTORY_SLOTS; ++slot) {
        const int32_t item = inventory[slot];
        if (item < 0 || item > 2)
            fail(frame, "inventory slot holds an unknown item", item);
        if (item != 0 && empty_seen)
            fail(frame, "an occupied inventory slot after an empty one", slot);
        empty_seen = empty_seen || item == 0;
    }
    if (frame % BLOCK_CHECK_EVERY == 0 && !blocks_up_to_date(level_blocks))
        fail(frame, "the level layer's block mask is out of date", frame);
    if (game.is_night && !was_night)
        ++figures.nights;
    was_night = game.is_night;
    if (game.day_number > figures.highest_day)
        figures.highest_day = game.day_number;
    if (game.zombie_count > figures.most_zombies)
        figures.most_zombies = game.zombie_count;
}

const char* const key_names[] = {"LEFT", "RIGHT", "UP", "DOWN", "SPACE", "F2", "ESC"};

// A few seconds of random play: key combinations held for a while, pauses.
void random_play(std::mt19937& random, std::ostringstream& script, int blocks)
{
    for (int b = 0; b < blocks; ++b) {
        const int frames = 1 + static_cast<int>(random() % 60);
        if (random() % 5 == 0) {
            script << "wait " << frames << '\n';
            continue;
        }
        script << "hold " << frames;
        const int count = 1 + static_cast<int>(random() % 3);
        for (int k = 0; k < count; ++k) {
            // ESC is rare: eight held frames end the game.
            const int which = static_cast<int>(random() % 50 == 0 ? 6 : random() % 6);
            script << ' ' << key_names[which];
        }
        script << '\n';
    }
}

// The hero put at an edge of the world: either end, above the map, the bottom row.
void push_into_a_corner(std::mt19937& random, std::ostringstream& script)
{
    switch (random() % 4) {
    case 0: script << "set camera_x 0\nset hero_x 0\nhold 40 LEFT\n"; break;
    case 1: script << "set camera_x 7392\nset hero_x 690\nhold 40 RIGHT UP\n"; break;
    case 2: script << "set camera_y 0\nset hero_y -300\nhold 80 UP\n"; break;
    default: script << "set camera_y 424\nset hero_y 568\nhold 60 DOWN\nhold 30 LEFT\n"; break;
    }
}

std::string make_script(unsigned seed, int days)
{
    std::mt19937 random(seed);
    std::ostringstream script;
    for (int day = 0; day < days; ++day) {
        random_play(random, script, 4 + static_cast<int>(random() % 8));
        if (random() % 3 == 0)
            push_into_a_corner(random, script);
        if (random() % 3 == 0)
            script << "set day_number " << 1 + random() % 40 << '\n';
        // Jump to dusk, live through part of the night, jump towards dawn.
        script << "set day_clock 7900\n";
        random_play(random, script, 3);
        script << "wait " << 60 + random() % 300 << '\n';
        random_play(random, script, 3);
        script << "set day_clock 200\nwait 60\n";
    }
    return script.str();
}

}  // namespace

int main(int argc, char** argv)
{
    int seeds = 3;
    int days = 30;
    for (int a = 1; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--seeds") == 0)
            seeds = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "--days") == 0)
            days = std::atoi(argv[a + 1]);
    }
    ReplayOptions options;
    options.restart_after_game_over = true;
    options.after_frame = check_invariants;
    const auto start = std::chrono::steady_clock::now();
    for (int seed = 1; seed <= seeds; ++seed) {
        std::istringstream script(make_script(static_cast<unsigned>(seed), days));
        std::ostringstream errors;
        if (run_replay_script(script, "soak", options, errors) != 0) {
            std::fprintf(stderr, "%s", errors.str().c_str());
            return 2;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d seeds, %ld frames, %d nights, highest day %d, most zombies %d, %.1f s, %d failures\n",
                seeds, figures.frames, figures.nights, figures.highest_day, figures.most_zombies, seconds,
                figures.failures);
    return figures.failures == 0 ? 0 : 1;
}
