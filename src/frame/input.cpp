// Player input: the keys a pass acts on, read once at the start of the pass.
#include "frame/input.h"

#include <allegro.h>

const InputKeyName input_key_names[INPUT_KEY_COUNT] = {
    {"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP}, {"DOWN", KEY_DOWN}, {"SPACE", KEY_SPACE},
    {"ESC", KEY_ESC},   {"F1", KEY_F1},       {"F2", KEY_F2}, {"P", KEY_P},       {"M", KEY_M},
};

Input input;

namespace {

const bool* script_keys = nullptr;

// Of the keyboard, a script leaves the keys that change the display and the sound.
bool keyboard_keeps(int which)
{
    return which == INPUT_F1 || which == INPUT_F2 || which == INPUT_M;
}

}  // namespace

void read_input()
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const bool on_keyboard = key[input_key_names[k].scancode] != 0;
        const bool down = script_keys ? script_keys[k] || (on_keyboard && keyboard_keeps(k)) : on_keyboard;
        input.newly_down[k] = down && !input.down[k];
        input.down[k] = down;
    }
}

void drive_input_from(const bool* keys)
{
    script_keys = keys;
}

void clear_input()
{
    input = Input{};
    script_keys = nullptr;
}
