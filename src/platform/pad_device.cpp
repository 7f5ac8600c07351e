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

// The d-pad's axes: 0 across, 1 up and down; a direction toward an axis'
// far end (right, down) is its d2, toward its near end its d1.
bool dpad_held(const JOYSTICK_STICK_INFO& dpad, int axis_number, bool far_end)
{
    if (axis_number >= dpad.num_axis)
        return false;
    const JOYSTICK_AXIS_INFO& axis = dpad.axis[axis_number];
    return (far_end ? axis.d2 : axis.d1) != 0;
}

}  // namespace

void install_pad()
{
    pad_installed = install_joystick(JOY_TYPE_AUTODETECT) == 0 && num_joysticks > 0;
}

DevicePad read_pad_device()
{
    if (!pad_installed)
        return DevicePad{};
    poll_joystick();
    return pad_from_joystick(joy[0]);
}

DevicePad pad_from_joystick(const JOYSTICK_INFO& joystick)
{
    DevicePad pad;
    if (joystick.num_sticks > 0) {
        const JOYSTICK_STICK_INFO& left = joystick.stick[0];
        pad.stick_x = stick_position(left.axis[0]);
        pad.stick_y = left.num_axis > 1 ? stick_position(left.axis[1]) : 0;
    }
    const JOYSTICK_STICK_INFO* dpad = joystick.num_sticks > 1 ? &joystick.stick[joystick.num_sticks - 1] : nullptr;
    for (int button = 0; button < PAD_BUTTONS && button < joystick.num_buttons; ++button)
        pad.held[button] = joystick.button[button].b != 0;
    if (dpad) {
        pad.held[PAD_INPUT_DPAD_LEFT] = dpad_held(*dpad, 0, false);
        pad.held[PAD_INPUT_DPAD_RIGHT] = dpad_held(*dpad, 0, true);
        pad.held[PAD_INPUT_DPAD_UP] = dpad_held(*dpad, 1, false);
        pad.held[PAD_INPUT_DPAD_DOWN] = dpad_held(*dpad, 1, true);
    }
    return pad;
}
