// Input devices: the keyboard and the first pad, read into one pass's input, or a script in their place.
#include "platform/input_devices.h"

#include <allegro.h>

#include "core/controls.h"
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
    escape_held_over = escape_held_over && keyboard.down[GAME_KEY_ESC];
    if (escape_held_over)
        keyboard.down[GAME_KEY_ESC] = false;
    const DevicePad pad_before = device_pad;
    const PadState game_pad_before = input.pad;
    HeldInput held;
    if (script_input) {
        const HeldInput on_keyboard = game_input_from(keyboard, DevicePad{}, bindings);
        for (int k = 0; k < INPUT_KEY_COUNT; ++k)
            held.keys[k] = script_input->keys[k] || (on_keyboard.keys[k] && keyboard_keeps(k));
        held.pad = script_input->pad;
        device_pad = DevicePad{};
        for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
            device_pad.held[pad_controls[c].device_input] = held.pad.held[c];
    } else {
        device_pad = read_pad_device();
        held = game_input_from(keyboard, device_pad, bindings);
        back_held_over = back_held_over && held.pad.held[PAD_BACK];
        if (back_held_over)
            held.pad.held[PAD_BACK] = false;
    }
    take_input(held);
    // A script's presses are of the game's own controls, a pad's of its own
    // buttons, bound or not: on the screens any button is a key.
    if (script_input) {
        const int control = newly_held_pad_control(game_pad_before, held.pad);
        if (control >= 0)
            add_key_press({GAME_KEY_NONE, control, pad_controls[control].device_input});
        return;
    }
    for (int p = 0; p < PAD_INPUT_COUNT; ++p)
        if (device_pad.held[p] && !pad_before.held[p]) {
            add_key_press({GAME_KEY_NONE, game_pad_control_of(p, bindings), p});
            break;
        }
}

void hold_over_escape()
{
    escape_held_over = key[KEY_ESC] != 0;
    const int give_up = bindings.pad[ACTION_GIVE_UP];
    back_held_over = give_up != UNBOUND && read_pad_device().held[give_up];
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
    device_pad = DevicePad{};
    script_input = nullptr;
    escape_held_over = false;
    back_held_over = false;
}
