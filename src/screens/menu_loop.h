// The menu screens' loop: each frame's presses taken in order, the picture drawn and shown, the settings kept.
#pragma once

#include "core/input.h"

// One menu screen, as its loop runs it.
struct MenuScreen {
    bool (*take_press)(const KeyPress& press);  // acts on one press; true when it leaves the screen
    void (*draw)();                              // the screen's picture, into back_buffer
    bool display_switches;                       // M and F1 act here as on the title; off where a
                                                 // press of them may be a key being bound
};

// Frames of `screen` until a press leaves it or the program is asked to
// end. No press made before it opens acts on it, nor any left as it closes
// on the screen it goes back to.
void run_menu_screen(const MenuScreen& screen);
