// Player input: the keys a pass acts on, read once at the start of the pass.
#pragma once

#include "core/pad.h"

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
// The pad's buttons count here as the keys they stand for.
struct Input {
    bool down[INPUT_KEY_COUNT];        // held at the start of this pass
    bool newly_down[INPUT_KEY_COUNT];  // held now but not at the start of the previous read
    PadState pad;                      // the first pad, as this pass read it
};
extern Input input;

// The keys and the pad as one source holds them, before they make a pass's input.
struct HeldInput {
    bool keys[INPUT_KEY_COUNT] = {};  // indexed by InputKey
    PadState pad;                     // the buttons, d-pad and left stick
};

// Whether `held` holds the key, the pad's controls counting as the keys they stand for.
bool holds_key(const HeldInput& held, InputKey which);

// Makes `held` this pass's input: every source (the devices, a script, a
// test) comes in here. The pad's controls count as the keys they stand for.
void take_input(const HeldInput& held);

// A game starts: its first pass compares against the keys held as it
// starts, whatever ran before it (a screen, nothing, another game), so a key
// held into a game is no press in it, played, replayed or watched.
void start_game_input();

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
