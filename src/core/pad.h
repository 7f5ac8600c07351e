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

struct PadControlInfo {
    const char* name;  // its name in replay scripts
    int button;        // its button number in joy[], on the pad assumed in core/pad.cpp; -1 for a d-pad direction
    int dpad_axis;     // a d-pad direction's axis of the d-pad stick: 0 across, 1 up and down; -1 for a button
    bool dpad_far;     // a d-pad direction toward the axis' far end (right, down: the axis' d2), not its near end (d1)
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
