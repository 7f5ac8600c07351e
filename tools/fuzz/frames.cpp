// Fuzz target: the replay's frame loop driven by fuzzer bytes, with `set` lines of any field and value.
//
// Each byte below 0xF0 is one frame with the keys of its low seven bits held
// (LEFT RIGHT UP DOWN SPACE ESC F2). A byte from 0xF0 on is a `set` line: the
// next byte picks a field of the state's table and the four after it any
// value, whole or with a fraction. The line goes through the script parser,
// which must refuse every value outside the field's range; a value it takes
// is set, and no such value may crash the game. A game that ends is followed
// by a new one.
#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "core/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/play.h"
#include "replay/program_state.h"
#include "scripts/script.h"
#include "session/program_reset.h"

namespace {

const int frame_keys[] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_ESC, KEY_F2};
constexpr size_t MAX_FRAMES = 3000;

// Parses "set FIELD VALUE" as a replay script would, and sets the value when the parser takes it.
void set_line(const GameStateField& field, int32_t raw, bool with_fraction)
{
    char line[128];
    if (with_fraction)
        std::snprintf(line, sizeof line, "set %s %.9g\n", field.name, raw / 4096.0);
    else
        std::snprintf(line, sizeof line, "set %s %d\n", field.name, static_cast<int>(raw));
    std::istringstream text(line);
    std::ostringstream refusals;
    Script script;
    if (!parse_script(text, "fuzz", script, refusals, SCRIPT_REPLAY))
        return;
    const ScriptCommand& set = script.commands.at(0);
    if (set.value < field.lowest || set.value > field.highest)
        __builtin_trap();  // the parser let through a value outside the field's range
    write_game_state_field(*set.field, set.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
    reset_program();
    start_game();
    size_t frames = 0;
    for (size_t at = 0; at < size && frames < MAX_FRAMES;) {
        const uint8_t byte = data[at++];
        if (byte >= 0xF0) {
            if (at + 5 > size)
                break;
            uint32_t raw = 0;
            std::memcpy(&raw, data + at + 1, sizeof raw);
            set_line(game_state_fields[data[at] % game_state_field_count], static_cast<int32_t>(raw), byte & 1);
            at += 5;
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
