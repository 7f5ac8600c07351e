// The controls screen's rules: a cursor over each action's key and pad button, waiting for a press to bind, and the reset.
#pragma once

#include "core/controls.h"
#include "screens/menu_keys.h"

constexpr int RESET_ROW = ACTION_COUNT;        // the row under the actions: "RESET TO DEFAULTS"
constexpr int CONTROL_ROWS = ACTION_COUNT + 1;
constexpr int KEY_COLUMN = 0;
constexpr int PAD_COLUMN = 1;
constexpr int NOTE_LENGTH = 64;

struct ControlsMenu {
    int row = 0;                // an Action, or RESET_ROW
    int column = KEY_COLUMN;    // KEY_COLUMN or PAD_COLUMN
    bool waiting = false;       // the next key (or button) binds the cell
    char note[NOTE_LENGTH] = "";  // what the last press did, said under the rows
};

// Takes one press into the menu, binding in `to`. True when the player leaves the screen.
bool take_controls_press(ControlsMenu& menu, Bindings& to, const KeyPress& press, bool alt_down);

// What a cell shows: the key's name, the pad control's ("B0 (A)",
// "D-PAD LEFT"), "UNBOUND", or ESC for giving up on the keyboard.
void describe_key(int key, Action action, char* out, int size);
void describe_pad_input(int pad_input, char* out, int size);
