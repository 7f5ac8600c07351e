// Start-up, timers and display: the library's devices, the 60 Hz tick, the F1 display switch.
#pragma once

#include <cstdint>

struct BITMAP;

// Brings up the library, the timers, keyboard, sound and the 800x600 window,
// or ends the program (exit code 1 for a sound failure, 0 otherwise).
void init_system();

// F1: switches between the window and the library's own choice of mode.
void toggle_display_mode();

// Timer callbacks, run on the library's timer thread.
void tick_callback();
void framerate_callback();
void countdown_callback();

// The success screen's once-a-second countdown, installed only while it is up.
void install_countdown();
void remove_countdown();

// Headless mode, for the replay driver, the tests and the benchmarks: the
// library without a display, keyboard driver or sound device. Time is then a
// virtual clock that moves one tick each time advance_virtual_tick is called
// (or a wait for the next tick is made), running the timer callbacks as the
// real timer would, and the display is a memory bitmap.
void init_headless();
bool running_headless();
void advance_virtual_tick();
// Called on every virtual tick, before the callbacks: lets a test script keys for the next frame.
extern void (*virtual_tick_hook)();

// The display the game presents to: the library's screen, or its headless stand-in.
BITMAP* display_bitmap();

// Copies the top-left width x height of back_buffer to the display.
void present_back_buffer(int width, int height);

// Waits until tick_count is greater than frame_tick; the screens yield with
// rest(0) while they wait, the play loop spins.
void wait_for_tick_after(int32_t frame_tick, bool yield);
