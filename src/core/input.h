// Player input: the keys a pass acts on, read once at the start of the pass, and the presses the screens wait for.
#pragma once

#include "core/key_codes.h"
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
    GameKey key;       // the keyboard's key it is
};
extern const InputKeyName input_key_names[INPUT_KEY_COUNT];

// One pass's view of the keys. The keyboard thread may change the keys at any
// moment; every handler of a pass reads this copy instead, so the pass acts on
// one consistent set of keys and a recording of these copies replays exactly.
// The pad's buttons count here as the keys they stand for.
struct Input {
    bool down[INPUT_KEY_COUNT];        // held at the start of this pass
    bool newly_down[INPUT_KEY_COUNT];  // held now but not at the start of the previous read
    PadState pad;                      // the first pad, as this pass read it
};
extern Input& input;  // in the rules' record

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

// The whole keyboard as the last read found it. A pass's keys come from it,
// and the screens look up their own keys in it (R, F3, ENTER, the viewer's
// ESC and P), which no script holds.
struct KeyboardState {
    bool down[GAME_KEY_COUNT];  // indexed by GameKey
    bool alt_down;              // ALT held, which makes ENTER the full-screen switch
};
extern KeyboardState keyboard;

inline bool keyboard_holds(GameKey which)
{
    return keyboard.down[which];
}

// One press of a key, or of the pad's buttons and d-pad, as a screen that
// waits for "a key" takes it. A tap too short for any read to see held is a
// press all the same.
struct KeyPress {
    GameKey key;      // the key; GAME_KEY_NONE for the pad
    int pad_control;  // the game's PadControl newly held; -1 for a key, or a button that makes none
    int pad_input;    // the pad's own button or direction (core/controls.h' PadInput); -1 for a key
};

// The presses not yet looked at, oldest first. As a keyboard's buffer does,
// it drops the presses that come while it is full.
constexpr int KEY_PRESSES_KEPT = 64;
struct KeyPresses {
    KeyPress in_order[KEY_PRESSES_KEPT];
    int count;
};
extern KeyPresses key_presses;

void add_key_press(const KeyPress& press);

inline bool key_press_waiting()
{
    return key_presses.count > 0;
}

// Whether `press` is of the key `key` (a GameKey, or a binding's UNBOUND) or,
// from the pad, of its button or direction `pad_input` (below 0 for none).
inline bool press_is_of(const KeyPress& press, int key, int pad_input)
{
    return press.key != GAME_KEY_NONE ? press.key == key : press.pad_input >= 0 && press.pad_input == pad_input;
}

// Whether a press of `key` or `pad_input` is waiting: a tap too short for any
// read to see it held counts as much as a key held.
bool press_waiting_of(int key, int pad_input);

// Forgets every key and press, the previous read included, as at program start.
void clear_input();
