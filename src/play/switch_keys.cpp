// The switch keys: M (the sound) and F1 (the display), which act the same on every screen and in the game.
#include "play/switch_keys.h"

#include "core/controls.h"
#include "core/input.h"
#include "media/sounds.h"
#include "platform/display.h"

namespace {

// The action a switch key stands for, as the player binds it.
Action action_of(InputKey which)
{
    return which == INPUT_M ? ACTION_MUTE : ACTION_FULL_SCREEN;
}

// Whether `press` is of the key, or the pad button, bound to `action`.
bool press_is(const KeyPress& press, Action action)
{
    return press_is_of(press, bindings.key[action], bindings.pad[action]);
}

bool asks(SwitchReading reading, InputKey which)
{
    switch (reading) {
    case SWITCH_NEW_DOWN: return key_pressed(which);
    case SWITCH_ANY_PRESS: {
        const Action action = action_of(which);
        return press_waiting_of(bindings.key[action], bindings.pad[action]);
    }
    case SWITCH_OFF: break;
    }
    return false;
}

// The one place a key turns the sound off or on, or changes the display.
void switch_over(InputKey which)
{
    if (which == INPUT_M)
        toggle_mute();
    else
        toggle_display_mode();
}

}  // namespace

bool take_switch_keys(const SwitchKeys& reading)
{
    const bool display = asks(reading.display, INPUT_F1);
    if (display)
        switch_over(INPUT_F1);
    const bool mute = asks(reading.mute, INPUT_M);
    if (mute)
        switch_over(INPUT_M);
    return display || mute;
}

bool take_switch_press(GameKey key)
{
    if (key == GAME_KEY_NONE)
        return false;
    const KeyPress press = {key, -1, -1};
    const InputKey which = press_is(press, ACTION_MUTE) ? INPUT_M : INPUT_F1;
    if (!press_is(press, action_of(which)))
        return false;
    switch_over(which);
    return true;
}
