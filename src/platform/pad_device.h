// The pad device: the first gamepad, read through the library's joystick driver.
#pragma once

#include "core/pad.h"

struct JOYSTICK_INFO;

// Installs the library's joystick driver, pads plugged in now being the ones
// it knows. No pad, or no driver, is no error: the game reads a pad at rest
// and says nothing about it.
void install_pad();

// The first pad as it is now, polled; a pad at rest when there is none.
PadState read_pad_device();

// The pad that one joy[] record describes, on the layout core/pad.cpp assumes.
PadState pad_from_joystick(const JOYSTICK_INFO& joystick);
