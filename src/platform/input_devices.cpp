// Input devices: the keyboard and the first pad, read into one pass's input, or a script in their place.
#include "platform/input_devices.h"

#include <allegro.h>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pad_device.h"

namespace {

const HeldInput* script_input = nullptr;

// ESC and the pad's Back, held as a screen or a game began: up for every
// reader until let go, so the key held to leave one screen (or to give up
// a game) does not act again on the next. Only the devices' keys are held
// over; a script's ESC is the script's.
bool escape_held_over = false;
bool back_held_over = false;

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
    escape_held_over = escape_held_over && keyboard.down[KEY_ESC];
    if (escape_held_over)
        keyboard.down[KEY_ESC] = false;
    HeldInput held;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const bool on_keyboard = scancode_down(input_key_names[k].scancode);
        held.keys[k] = script_input ? script_input->keys[k] || (on_keyboard && keyboard_keeps(k)) : on_keyboard;
    }
    if (script_input) {
        held.pad = script_input->pad;
    } else {
        held.pad = read_pad_device();
        back_held_over = back_held_over && held.pad.held[PAD_BACK];
        if (back_held_over)
            held.pad.held[PAD_BACK] = false;
    }
    const PadState before = input.pad;
    take_input(held);
    const int pad_press = newly_held_pad_control(before, held.pad);
    if (pad_press >= 0)
        add_key_press({0, pad_press});
}

void hold_over_escape()
{
    escape_held_over = key[KEY_ESC] != 0;
    back_held_over = read_pad_device().held[PAD_BACK];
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
    forget_keys_seen_down();
    forget_key_presses();
    clear_input();
    script_input = nullptr;
    escape_held_over = false;
    back_held_over = false;
}
