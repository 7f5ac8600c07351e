// Fuzz target: the replay's frame loop driven by fuzzer bytes.
//
// Each byte below 0xF0 is one frame with the keys of its low seven bits held
// (LEFT RIGHT UP DOWN SPACE ESC F2). A byte from 0xF0 on is a `set`: the next
// byte picks a field and the two after it a value, mapped into that field's
// range. A game that ends is followed by a new one.
#include <allegro.h>

#include <cstddef>
#include <cstdint>

#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/play.h"
#include "replay/program_state.h"
#include "session/fresh_program.h"

namespace {

const int frame_keys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_ESC, KEY_F2};

struct SettableField {
    int32_t* field;  // a field of `game`
    int32_t low;     // its range, both ends included
    int32_t high;
};
const SettableField settable[] = {
    {&game.camera_x, 0, 7392},     {&game.camera_y, 0, 424},       {&game.hero_x, 0, 768},
    {&game.hero_y, -2000, 568},    {&game.day_clock, 0, 8128},     {&game.day_number, 1, 1000},
    {&game.jump_energy, 0, 2048},  {&game.fall_counter, -20, 80},  {&game.jump_frames, 0, 16},
    {&game.is_night, -1, 0},       {&game.inventory_open, -1, 0},  {&game.hero_anim_counter, 0, 1000000},
    {&game.esc_hold_count, 0, 7},  {&game.kills, 0, 1000000},      {&game.show_framerate, 0, 1},
};
constexpr int SETTABLE_COUNT = sizeof settable / sizeof settable[0];
constexpr size_t MAX_FRAMES = 3000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_headless_game_once(false);
    reset_program();
    start_game();
    size_t frames = 0;
    for (size_t at = 0; at < size && frames < MAX_FRAMES;) {
        const uint8_t byte = data[at++];
        if (byte >= 0xF0) {
            if (at + 3 > size)
                break;
            const SettableField& target = settable[data[at] % SETTABLE_COUNT];
            const uint32_t raw = static_cast<uint32_t>(data[at + 1]) << 8 | data[at + 2];
            const int64_t span = static_cast<int64_t>(target.high) - target.low + 1;
            *target.field = static_cast<int32_t>(target.low + static_cast<int64_t>(raw) % span);
            at += 3;
            continue;
        }
        for (int k = 0; k < 7; ++k)
            key[frame_keys[k]] = (byte >> k) & 1;
        ++frames;
        const bool running = play_pass();
        advance_virtual_tick();
        if (!running)
            start_game();
    }
    release_all_keys();
    return 0;
}
