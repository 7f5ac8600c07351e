// The viewer's framerate: the pictures it shows each second, which its FRAMERATE text gives in place of the passes run.
#pragma once

#include <cstdint>

// Counting from now, none shown yet.
void reset_shown_framerate();

// A picture of the watched game put on the display.
void count_shown_picture();

// The pictures shown in the last whole second of the clock's ticks.
int32_t shown_pictures_per_second();
