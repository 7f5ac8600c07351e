// Player input: the keys a pass acts on, read once at the start of the pass.
#include "frame/input.h"

#include <allegro.h>

const InputKeyName input_key_names[INPUT_KEY_COUNT] = {
    {"LEFT", KEY_LEFT, 0},   {"RIGHT", KEY_RIGHT, 0},   {"UP", KEY_UP, 0}, {"DOWN", KEY_DOWN, 0},
    {"SPACE", KEY_SPACE, ' '}, {"ESC", KEY_ESC, 27}, {"F1", KEY_F1, 0}, {"F2", KEY_F2, 0},
    {"P", KEY_P, 'p'},       {"M", KEY_M, 'm'},
};

Input input;

void read_input()
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const bool down = key[input_key_names[k].scancode] != 0;
        input.newly_down[k] = down && !input.down[k];
        input.down[k] = down;
    }
}

void clear_input()
{
    input = Input{};
}
