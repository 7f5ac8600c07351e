// Controls: the game's actions, the keys and pad buttons the player binds to them, and the game's own keys made from them.
//
// Recordings and scripts speak of the game's own keys (LEFT, RIGHT, UP, ...)
// and of the pad as core/pad.cpp lays it out. The player's keys and buttons
// become those here, where the devices are read, so a recording made with D
// walking right holds RIGHT and shows the same on every machine.
#pragma once

#include "core/input.h"

// Every action a player can bind.
enum Action {
    ACTION_WALK_LEFT,
    ACTION_WALK_RIGHT,
    ACTION_DIG,
    ACTION_JETPACK,
    ACTION_ITEMS,
    ACTION_PAUSE,
    ACTION_MUTE,
    ACTION_FRAMERATE,
    ACTION_FULL_SCREEN,
    ACTION_QUICK_NIGHT,  // held while the digger sleeps, the night runs four times faster; no pass sees it
    ACTION_GIVE_UP,  // the pad's only: on the keyboard ESC always gives up, so no player locks himself out
    ACTION_COUNT
};

constexpr int UNBOUND = -1;  // an action without a key, or without a pad control
constexpr int NO_GAME_KEY = -1;  // an action that makes none of the game's own keys

struct ActionInfo {
    const char* name;      // in the settings file: key_NAME and pad_NAME
    const char* label;     // on the controls screen
    int game_key;          // the game's own InputKey it makes, or NO_GAME_KEY: the action is the
                           // window game's, never a pass's, and no recording holds it
    int game_pad_control;  // the game's own PadControl it makes, on whose button a new player has it;
                           // -1: the pad makes game_key itself, and a new player has no button for it
    int default_key;       // its GameKey for a new player; UNBOUND for none
};
extern const ActionInfo actions[ACTION_COUNT];

// The player's keys and pad controls, one of each per action.
struct Bindings {
    int key[ACTION_COUNT];  // GameKey, or UNBOUND; always UNBOUND for ACTION_GIVE_UP
    int pad[ACTION_COUNT];  // PadInput, or UNBOUND
};
extern Bindings bindings;

Bindings default_bindings();

// The keys whose meaning is the game's, never a player's, each with the word
// the game names it by: ESC, ENTER, F11, - and = (the keypad's ENTER, - and +
// go by the same words as the keys they stand beside).
struct FixedKey {
    GameKey key;
    const char* word;
};
constexpr int FIXED_KEY_COUNT = 8;
extern const FixedKey fixed_keys[FIXED_KEY_COUNT];

// Whether a player may bind the GameKey `key` at all: never one of the fixed keys.
bool key_bindable(int key);
// Whether `action` has a keyboard key to bind.
bool takes_key(Action action);

// Binds `key` to `action`; an action that had it takes `action`'s old key
// in exchange. Returns that action, or -1 when none had it (or nothing changed).
int bind_key(Bindings& to, Action action, int key);
int bind_pad(Bindings& to, Action action, int pad_input);

// The name the settings file gives a key (core/key_codes.h: LEFT, D, SPACE, F2, ...)
// or a pad control (B0 .. B15, DPAD_LEFT, ...); "NONE" for UNBOUND, "" for no key.
const char* key_name(int key);
const char* pad_input_name(int pad_input);
// The GameKey or PadInput a name stands for (UNBOUND for "NONE"), or -2 when no key is called so.
constexpr int NO_SUCH_NAME = -2;
int key_named(const char* name);
int pad_input_named(const char* name);

// The first pad as its device reports it, before the bindings.
struct DevicePad {
    bool held[PAD_INPUT_COUNT] = {};  // indexed by PadInput
    int stick_x = 0;                  // the left stick, as PadState has it
    int stick_y = 0;
};
// What the devices gave the last read, for the screens whose keys are their own.
extern DevicePad device_pad;

// The game's own keys and pad made from the keyboard and the pad as the
// player binds them. ESC is always the game's ESC; the left stick always
// steers as the game's stick.
HeldInput game_input_from(const KeyboardState& keys, const DevicePad& pad, const Bindings& with);

// Whether the player holds `action`'s key or pad control in the devices' last read.
bool action_held(Action action, const KeyboardState& keys, const DevicePad& pad, const Bindings& with);

// The game's own PadControl that `pad_input` makes, or -1.
int game_pad_control_of(int pad_input, const Bindings& with);
