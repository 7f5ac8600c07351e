// Gamepad: the first pad's state for one pass, and the keys it stands for.
#pragma once

// Every control of the pad the game reacts to: the d-pad and the buttons.
enum PadControl {
    PAD_LEFT,
    PAD_RIGHT,
    PAD_UP,
    PAD_DOWN,
    PAD_A,
    PAD_B,
    PAD_X,
    PAD_Y,
    PAD_START,
    PAD_BACK,
    PAD_CONTROL_COUNT
};

// A control of the pad as the device numbers it: the buttons, then the d-pad's directions.
constexpr int PAD_BUTTONS = 16;
enum PadInput {
    PAD_INPUT_DPAD_LEFT = PAD_BUTTONS,
    PAD_INPUT_DPAD_RIGHT,
    PAD_INPUT_DPAD_UP,
    PAD_INPUT_DPAD_DOWN,
    PAD_INPUT_COUNT
};

struct PadControlInfo {
    const char* name;  // its name in replay scripts
    int device_input;  // the PadInput it is on a new player's pad, laid out as core/pad.cpp assumes
    int key;           // the InputKey it stands for; -1 for none
};
extern const PadControlInfo pad_controls[PAD_CONTROL_COUNT];

constexpr int STICK_MIN = -128;
constexpr int STICK_MAX = 127;
// The left stick steers only beyond half its travel: small movements, and a
// worn stick that rests a little off centre, do nothing.
constexpr int STICK_HALF_TRAVEL = 64;

// One pass's view of the first pad. At rest: nothing held, the stick centred.
struct PadState {
    bool held[PAD_CONTROL_COUNT] = {};  // the buttons and d-pad directions held, indexed by PadControl
    int stick_x = 0;                    // left stick, STICK_MIN (left) .. STICK_MAX (right)
    int stick_y = 0;                    // left stick, STICK_MIN (up) .. STICK_MAX (down)
};

// Adds the keys the pad stands for to `keys` (indexed by InputKey), so that
// keyboard and pad act as the union of both.
void add_pad_keys(const PadState& pad, bool* keys);

// The first button or d-pad direction held in `now` that was not in
// `before`, or -1: on the screens that wait for any key, that is a key press.
int newly_held_pad_control(const PadState& before, const PadState& now);
