// Headless mode, for the replay driver, the tests and the benchmarks: the library without any device.
#pragma once

struct BITMAP;

// The library without a display, keyboard driver or sound device. Time is
// then a virtual clock (see clock.h), the display a memory bitmap, the
// voices simulated (see voices.h) and the keyboard what a tool or a test
// writes in key[] and presses with simulate_keypress().
void init_headless();
bool running_headless();

// The memory bitmap that stands in for the display; null unless headless.
BITMAP* headless_display();
