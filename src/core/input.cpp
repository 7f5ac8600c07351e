// Player input: the keys a pass acts on, read once at the start of the pass, and the presses the screens wait for.
#include "core/input.h"

#include "core/game_state.h"

const InputKeyName input_key_names[INPUT_KEY_COUNT] = {
    {"LEFT", GAME_KEY_LEFT},   {"RIGHT", GAME_KEY_RIGHT}, {"UP", GAME_KEY_UP}, {"DOWN", GAME_KEY_DOWN},
    {"SPACE", GAME_KEY_SPACE}, {"ESC", GAME_KEY_ESC},     {"F1", GAME_KEY_F1}, {"F2", GAME_KEY_F2},
    {"P", GAME_KEY_P},         {"M", GAME_KEY_M},
};

Input& input = game.input;
KeyboardState keyboard;
KeyPresses key_presses;

namespace {

bool& game_starting = game.game_starting;

// The keys `held` holds, the pad's controls counting as the keys they stand for.
void keys_down(const HeldInput& held, bool (&down)[INPUT_KEY_COUNT])
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        down[k] = held.keys[k];
    add_pad_keys(held.pad, down);
}

}  // namespace

bool holds_key(const HeldInput& held, InputKey which)
{
    bool down[INPUT_KEY_COUNT];
    keys_down(held, down);
    return down[which];
}

void take_input(const HeldInput& held)
{
    bool down[INPUT_KEY_COUNT];
    keys_down(held, down);
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        input.newly_down[k] = down[k] && !input.down[k] && !game_starting;
        input.down[k] = down[k];
    }
    input.pad = held.pad;
    game_starting = false;
}

void start_game_input()
{
    game_starting = true;
}

void add_key_press(const KeyPress& press)
{
    if (key_presses.count < KEY_PRESSES_KEPT)
        key_presses.in_order[key_presses.count++] = press;
}

bool press_waiting_of(int key, int pad_input)
{
    for (int p = 0; p < key_presses.count; ++p)
        if (press_is_of(key_presses.in_order[p], key, pad_input))
            return true;
    return false;
}

void clear_input()
{
    input = Input{};
    keyboard = KeyboardState{};
    key_presses = KeyPresses{};
    game_starting = false;
}
