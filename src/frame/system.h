// Start-up, timers and display: the library's devices, the 60 Hz tick, the F1 display switch.
#pragma once

#include <cstdint>

struct BITMAP;

// Brings up the library, the timers, keyboard, sound and the 800x600 window
// with its title, icon and handlers. False when the program cannot go on: it
// then ends with quit_exit_code() (1 for a sound failure, 0 otherwise).
bool init_system();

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

// Whether pictures reach the display: not while hidden, nor once the program
// is leaving (the display may be gone).
bool display_shown();
// While hidden the game runs unseen: nothing is presented.
void hide_display(bool hidden);

// Copies the top-left width x height of back_buffer to the display, when shown.
void present_back_buffer(int width, int height);
// Copies `height` whole rows of back_buffer from `top` down, when shown.
void present_back_buffer_rows(int top, int height);

// Waits, asleep, until tick_count is greater than frame_tick, or until the
// program is asked to quit.
void wait_for_tick_after(int32_t frame_tick);
// Sleeps for `ticks` ticks, or until the program is asked to quit; headless, returns at once.
void wait_ticks(int32_t ticks);
// Wakes every wait at once; safe in a signal handler.
void wake_tick_waiters();
