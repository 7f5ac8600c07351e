// Gamepad: the first pad's controls, the keys they stand for, and the stick as a d-pad.
#include "core/pad.h"

#include "core/input.h"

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
    {"PAD_LEFT", PAD_INPUT_DPAD_LEFT, INPUT_LEFT},
    {"PAD_RIGHT", PAD_INPUT_DPAD_RIGHT, INPUT_RIGHT},
    {"PAD_UP", PAD_INPUT_DPAD_UP, INPUT_UP},
    {"PAD_DOWN", PAD_INPUT_DPAD_DOWN, INPUT_DOWN},
    {"PAD_A", 0, INPUT_UP},      // the jetpack
    {"PAD_B", 1, INPUT_SPACE},   // the inventory
    {"PAD_X", 2, INPUT_SPACE},   // the inventory
    {"PAD_Y", 3, -1},
    {"PAD_START", 7, INPUT_P},   // pause
    {"PAD_BACK", 6, INPUT_ESC},  // close the inventory, end the game, quit from the title
};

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

int newly_held_pad_control(const PadState& before, const PadState& now)
{
    for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
        if (now.held[c] && !before.held[c])
            return c;
    return -1;
}
