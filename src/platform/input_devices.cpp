// Input devices: the keyboard and the first pad, read into one pass's input, or a script in their place.
#include "platform/input_devices.h"

#include <allegro.h>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pad_device.h"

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
    read_keyboard();
    // They are no keys of the game: no screen takes them for "a key".
    if (read_display_keys())
        forget_key_presses();
    HeldInput held;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const bool on_keyboard = scancode_down(input_key_names[k].scancode);
        held.keys[k] = script_input ? script_input->keys[k] || (on_keyboard && keyboard_keeps(k)) : on_keyboard;
    }
    held.pad = script_input ? script_input->pad : read_pad_device();
    const PadState before = input.pad;
    take_input(held);
    const int pad_press = newly_held_pad_control(before, held.pad);
    if (pad_press >= 0)
        add_key_press({0, pad_press});
}

void drive_input_from(const HeldInput* held)
{
    script_input = held;
}

bool input_from_script()
{
    return script_input != nullptr;
}

void release_all_keys()
{
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
    forget_key_presses();
    clear_input();
    script_input = nullptr;
}
