// Headless mode, for the replay driver, the tests and the benchmarks: the library without any device.
#pragma once

struct BITMAP;

// The library without a display, keyboard driver or sound device. Time is
// then a virtual clock (see clock.h), the display a memory bitmap and the
// voices simulated (see voices.h).
void init_headless();
bool running_headless();

// The memory bitmap that stands in for the display; null unless headless.
BITMAP* headless_display();
