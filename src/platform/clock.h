// The clock: the 60 Hz tick, the framerate's second, the sleeping wait, and headless a virtual clock.
#pragma once

#include <cstdint>

// Installs the library's timer with the tick and the framerate's second.
void start_clock();

// Timer callbacks, run on the library's timer thread.
void tick_callback();
void framerate_callback();
void countdown_callback();

// The success screen's once-a-second countdown, installed only while it is up.
void install_countdown();
void remove_countdown();

// Headless, time is a virtual clock that moves one tick each time this is
// called (or a wait for the next tick is made), running the timer callbacks
// as the real timer would and moving the simulated voices on.
void advance_virtual_tick();
// Called on every virtual tick, before the callbacks: lets a test script keys for the next frame.
extern void (*virtual_tick_hook)();

// What the clock keeps of a game besides the ticks themselves (which are in
// the game's state), in one plain record, so that a game kept aside beside
// another (scripts/side_game.h) keeps its own: the success screen's countdown.
struct VirtualClock {
    bool countdown_installed = false;
    int32_t countdown_ticks = 0;  // virtual ticks since it was installed
};
extern VirtualClock virtual_clock;

// Waits, asleep, until tick_count is greater than frame_tick, or until the
// program is asked to quit.
void wait_for_tick_after(int32_t frame_tick);
// Sleeps for `ticks` ticks, or until the program is asked to quit; headless, returns at once.
void wait_ticks(int32_t ticks);
// Wakes every wait at once; safe in a signal handler.
void wake_tick_waiters();

// No tick hook and no countdown, as at program start.
void reset_clock();
