// Menu keys: the arrows, ENTER and ESC of the screens between games, the same whatever the player binds.
#pragma once

#include "core/input.h"

// What a press asks of a menu.
enum MenuAsk {
    MENU_NONE,
    MENU_UP,
    MENU_DOWN,
    MENU_LEFT,
    MENU_RIGHT,
    MENU_CHOOSE,  // ENTER (not with ALT: that is the full-screen switch) or the pad's A
    MENU_BACK,    // ESC or the pad's give-up button
};

// The arrows and the d-pad move, so that a player whose walking keys are
// elsewhere still finds his way, and so do his bound walking, jetpack and dig
// keys where the menu has no other use for them; the pad's A is where
// core/pad.cpp's layout puts it, and the pad goes back on the button bound to give up.
MenuAsk menu_ask_of(const KeyPress& press, bool alt_down);
