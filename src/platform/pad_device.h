// The pad device: the first gamepad, read through the library's joystick driver.
#pragma once

#include "core/controls.h"

struct JOYSTICK_INFO;

// Installs the library's joystick driver, pads plugged in now being the ones
// it knows. No pad, or no driver, is no error: the game reads a pad at rest
// and says nothing about it.
void install_pad();

// The first pad as it is now, polled; a pad at rest when there is none.
DevicePad read_pad_device();

// The pad that one joy[] record describes: its buttons by number, and the
// d-pad as the last stick of a pad with more than one.
DevicePad pad_from_joystick(const JOYSTICK_INFO& joystick);
