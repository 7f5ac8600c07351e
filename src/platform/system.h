// Start-up: the library with its devices and the window.
//
// The platform: everything that touches Allegro's devices and X11 (start-up,
// the clock, the display, the voices, the input devices, quitting). It knows
// the core's records but nothing of the game's rules.
#pragma once

// Brings up the library, the clock, keyboard, pad, sound and the 800x600
// window with its title, icon and handlers. False when the program cannot go
// on: it then ends with quit_exit_code(), 1 after its line on standard error
// (the sound refused, or no window to be had).
bool init_system();
