// The switch keys: M (the sound) and F1 (the display), which act the same on every screen and in the game.
#pragma once

#include "core/key_codes.h"

// How a screen, or the game, reads one of the switch keys.
enum SwitchReading {
    SWITCH_OFF,         // not here: a press of it may be a key being bound
    SWITCH_NEW_DOWN,    // once per press, when a read first finds it held
    SWITCH_ANY_PRESS,   // on any press of its bound key or button in the frame, a tap too short to be seen held too
};

// How one screen reads M and F1.
struct SwitchKeys {
    SwitchReading mute;     // M, the bound mute key: the sound off and on
    SwitchReading display;  // F1: between the window and the full screen
};

// Acts on M and F1 as the last read holds them and `reading` says: the one
// place a key turns the sound off or changes the display. True when one of them acted.
bool take_switch_keys(const SwitchKeys& reading);

// One press, as the viewer takes them while its game stands still: the bound
// mute or full-screen key acts. True when it was one of them.
bool take_switch_press(GameKey key);
