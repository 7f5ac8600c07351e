// Input devices: the keyboard and the first pad, read into one pass's input, or a script in their place.
#pragma once

#include "core/input.h"

// Takes this pass's input: the keyboard and the first pad, or a script. A
// button or d-pad direction newly held is also a key press, after the
// keyboard's, for the screens that wait for any key.
void read_input();

// A screen or a game begins: an ESC (or the pad's Back) held now reads as
// up, for the screens and the passes alike, until it is let go. Other keys
// held into a game act as they are.
void hold_over_escape();

// While `held` is set, passes take their keys and pad from it: the keyboard
// and the pad no longer steer, the keyboard giving only F1, F2 and M, which
// change the display and the sound but not the game. Null gives the devices back.
void drive_input_from(const HeldInput* held);
// Whether a script steers the passes now.
bool input_from_script();

// Every key up, no press waiting, the devices steering and no key
// remembered from a previous read: the input as at program start.
void release_all_keys();
