// Player input: the keys a pass acts on, read once at the start of the pass.
#pragma once

// Every key the game reacts to while a game runs.
enum InputKey {
    INPUT_LEFT,
    INPUT_RIGHT,
    INPUT_UP,
    INPUT_DOWN,
    INPUT_SPACE,
    INPUT_ESC,
    INPUT_F1,
    INPUT_F2,
    INPUT_P,
    INPUT_M,
    INPUT_KEY_COUNT
};

struct InputKeyName {
    const char* name;  // its name in replay scripts and recordings
    int scancode;      // the library's scancode
};
extern const InputKeyName input_key_names[INPUT_KEY_COUNT];

// One pass's view of the keys. The keyboard thread may change key[] at any
// moment; every handler of a pass reads this copy instead, so the pass acts on
// one consistent set of keys and a recording of these copies replays exactly.
struct Input {
    bool down[INPUT_KEY_COUNT];        // held at the start of this pass
    bool newly_down[INPUT_KEY_COUNT];  // held now but not at the start of the previous read
};
extern Input input;

// Takes this pass's copy of the keys: from the keyboard, or from a script.
void read_input();

// While `keys` is set, passes take their keys from it (indexed by InputKey):
// the keyboard no longer steers, and gives only F1, F2 and M, which change
// the display and the sound but not the game. Null gives the keyboard back.
void drive_input_from(const bool* keys);

inline bool key_down(InputKey which)
{
    return input.down[which];
}

// Keys that act once per press (P, M) look at this, so a held key does not repeat.
inline bool key_pressed(InputKey which)
{
    return input.newly_down[which];
}

// Forgets every key, the previous read included, as at program start.
void clear_input();
