// Player input: the keys a pass acts on, read once at the start of the pass.
#include "frame/input.h"

#include <allegro.h>

const InputKeyName input_key_names[INPUT_KEY_COUNT] = {
    {"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP}, {"DOWN", KEY_DOWN}, {"SPACE", KEY_SPACE},
    {"ESC", KEY_ESC},   {"F1", KEY_F1},       {"F2", KEY_F2}, {"P", KEY_P},       {"M", KEY_M},
};

Input input;

namespace {

const HeldInput* script_input = nullptr;

// Of the keyboard, a script leaves the keys that change the display and the sound.
bool keyboard_keeps(int which)
{
    return which == INPUT_F1 || which == INPUT_F2 || which == INPUT_M;
}

}  // namespace

void read_input()
{
    HeldInput held;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const bool on_keyboard = key[input_key_names[k].scancode] != 0;
        held.keys[k] = script_input ? script_input->keys[k] || (on_keyboard && keyboard_keeps(k)) : on_keyboard;
    }
    held.pad = script_input ? script_input->pad : read_pad_device();
    take_input(held);
}

void take_input(const HeldInput& held)
{
    bool down[INPUT_KEY_COUNT];
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        down[k] = held.keys[k];
    add_pad_keys(held.pad, down);
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        input.newly_down[k] = down[k] && !input.down[k];
        input.down[k] = down[k];
    }
    // The screens look only at whether a key came, not at which.
    if (pad_press_began(input.pad, held.pad))
        simulate_keypress(0);
    input.pad = held.pad;
}

void drive_input_from(const HeldInput* held)
{
    script_input = held;
}

void clear_input()
{
    input = Input{};
    script_input = nullptr;
}
