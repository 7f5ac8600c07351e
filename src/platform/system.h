// Start-up: the library with its devices, then the window.
//
// The platform: everything that touches Allegro's devices and X11 (start-up,
// the clock, the display, the voices, the input devices, quitting). It knows
// the core's records but nothing of the game's rules.
#pragma once

// Brings up the library, the clock, keyboard, pad, sound and the quit
// handlers, and sets the colour depth (and where it can, the pixels' layout)
// the window will have, with no window yet: what may be refused can be
// refused before one appears. False when the program cannot go on: it then
// ends with quit_exit_code(), 1 after its line on standard error (no
// display, or the sound refused).
bool start_system();

// Whether pictures made before the window opens will show right in it: the
// desktop's pixels laid out in a way known before any window (32-bit pixels
// with a byte for each of red, green and blue). Otherwise the window must
// open before the pictures are made.
bool window_can_wait();

// Opens the 800x600 window with its title and icon, once: true at once when
// it is open. False, as above, when there is no window to be had.
bool open_program_window();
