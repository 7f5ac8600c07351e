// Day clock and sky: dusk and dawn, and the sky drawn behind the world.
#pragma once

// Moves the clock one step; performs nightfall and dawn.
void advance_day_clock();

// Advances the clock, paints the sky and lays the two world layers over it.
void draw_sky();
