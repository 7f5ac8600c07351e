// The switch keys: M (the sound) and F1 (the display), which act the same on every screen and in the game.
#include "play/switch_keys.h"

#include "core/controls.h"
#include "core/input.h"
#include "media/sounds.h"
#include "platform/display.h"

namespace {

// Whether the frame's presses hold one of the bound mute key or button.
bool mute_pressed_in_frame()
{
    for (int p = 0; p < key_presses.count; ++p) {
        const KeyPress& press = key_presses.in_order[p];
        if (press.scancode != 0 ? press.scancode == bindings.key[ACTION_MUTE]
                                : press.pad_input >= 0 && press.pad_input == bindings.pad[ACTION_MUTE])
            return true;
    }
    return false;
}

bool asks(SwitchReading reading, InputKey which)
{
    switch (reading) {
    case SWITCH_NEW_DOWN: return key_pressed(which);
    case SWITCH_ANY_PRESS: return which == INPUT_M ? mute_pressed_in_frame() : key_pressed(which);
    case SWITCH_WHILE_HELD: return key_down(which) && key_press_waiting();
    case SWITCH_OFF: break;
    }
    return false;
}

}  // namespace

bool take_switch_keys(const SwitchKeys& reading)
{
    const bool display = asks(reading.display, INPUT_F1);
    if (display)
        toggle_display_mode();
    const bool mute = asks(reading.mute, INPUT_M);
    if (mute)
        toggle_mute();
    return display || mute;
}

bool take_switch_press(int scancode)
{
    if (scancode <= 0)
        return false;
    if (scancode == bindings.key[ACTION_MUTE])
        toggle_mute();
    else if (scancode == bindings.key[ACTION_FULL_SCREEN])
        toggle_display_mode();
    else
        return false;
    return true;
}
