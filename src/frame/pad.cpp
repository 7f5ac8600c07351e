// Gamepad: the first pad's state for one pass, read from the library's joystick driver, and the keys it stands for.
#include "frame/pad.h"

#include <allegro.h>

#include "frame/input.h"

// The layout assumed, as Linux's joystick interface reports an Xbox 360 pad,
// which most pads copy. Buttons: 0 A (south), 1 B (east), 2 X (west), 3 Y
// (north), 4 and 5 the shoulders, 6 Back, 7 Start, 8 the guide button, 9 and
// 10 the stick presses. Pads differ: PlayStation pads put their triggers at
// 6 and 7, Select and Start at 8 and 9, and their north button at 2.
// The kernel lists a pad's axes with the d-pad's two last, and the library
// pairs the axes into sticks: the left stick is the first stick, and on pads
// with an even number of axes (eight on Xbox and PlayStation pads) the d-pad
// is the last.
const PadControlInfo pad_controls[PAD_CONTROL_COUNT] = {
    {"PAD_LEFT", -1, 0, false, INPUT_LEFT},
    {"PAD_RIGHT", -1, 0, true, INPUT_RIGHT},
    {"PAD_UP", -1, 1, false, INPUT_UP},
    {"PAD_DOWN", -1, 1, true, INPUT_DOWN},
    {"PAD_A", 0, -1, false, INPUT_UP},      // the jetpack
    {"PAD_B", 1, -1, false, INPUT_SPACE},   // the inventory
    {"PAD_X", 2, -1, false, INPUT_SPACE},   // the inventory
    {"PAD_Y", 3, -1, false, -1},
    {"PAD_START", 7, -1, false, INPUT_P},   // pause
    {"PAD_BACK", 6, -1, false, INPUT_ESC},  // close the inventory, end the game, quit from the title
};

namespace {

bool pad_installed = false;

// The library reports -128..128.
int stick_position(const JOYSTICK_AXIS_INFO& axis)
{
    return axis.pos < STICK_MIN ? STICK_MIN : axis.pos > STICK_MAX ? STICK_MAX : axis.pos;
}

bool dpad_held(const JOYSTICK_STICK_INFO& dpad, const PadControlInfo& control)
{
    if (control.dpad_axis >= dpad.num_axis)
        return false;
    const JOYSTICK_AXIS_INFO& axis = dpad.axis[control.dpad_axis];
    return (control.dpad_far ? axis.d2 : axis.d1) != 0;
}

}  // namespace

void install_pad()
{
    pad_installed = install_joystick(JOY_TYPE_AUTODETECT) == 0 && num_joysticks > 0;
}

PadState read_pad_device()
{
    if (!pad_installed)
        return PadState{};
    poll_joystick();
    return pad_from_joystick(joy[0]);
}

PadState pad_from_joystick(const JOYSTICK_INFO& joystick)
{
    PadState pad;
    if (joystick.num_sticks > 0) {
        const JOYSTICK_STICK_INFO& left = joystick.stick[0];
        pad.stick_x = stick_position(left.axis[0]);
        pad.stick_y = left.num_axis > 1 ? stick_position(left.axis[1]) : 0;
    }
    const JOYSTICK_STICK_INFO* dpad = joystick.num_sticks > 1 ? &joystick.stick[joystick.num_sticks - 1] : nullptr;
    for (int c = 0; c < PAD_CONTROL_COUNT; ++c) {
        const PadControlInfo& control = pad_controls[c];
        if (control.button >= 0)
            pad.held[c] = control.button < joystick.num_buttons && joystick.button[control.button].b != 0;
        else
            pad.held[c] = dpad && dpad_held(*dpad, control);
    }
    return pad;
}

void add_pad_keys(const PadState& pad, bool* keys)
{
    bool acting[PAD_CONTROL_COUNT];
    for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
        acting[c] = pad.held[c];
    // Beyond half its travel the left stick is a d-pad.
    acting[PAD_LEFT] = acting[PAD_LEFT] || pad.stick_x < -STICK_HALF_TRAVEL;
    acting[PAD_RIGHT] = acting[PAD_RIGHT] || pad.stick_x > STICK_HALF_TRAVEL;
    acting[PAD_UP] = acting[PAD_UP] || pad.stick_y < -STICK_HALF_TRAVEL;
    acting[PAD_DOWN] = acting[PAD_DOWN] || pad.stick_y > STICK_HALF_TRAVEL;
    for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
        if (acting[c] && pad_controls[c].key >= 0)
            keys[pad_controls[c].key] = true;
}

bool pad_press_began(const PadState& before, const PadState& now)
{
    for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
        if (now.held[c] && !before.held[c])
            return true;
    return false;
}
