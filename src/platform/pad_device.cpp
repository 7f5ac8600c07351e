// The pad device: the first gamepad, read through the library's joystick driver.
#include "platform/pad_device.h"

#include <allegro.h>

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
