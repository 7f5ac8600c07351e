// Day clock and sky: dusk and dawn, and the sky drawn behind the world.
#pragma once

#include <cstdint>

constexpr int32_t DAY_CLOCK_STEP = 4;     // clock change per frame, up by day and down by night
constexpr int32_t NIGHTFALL_CLOCK = 8128; // the clock's top: night falls when it passes 8127

// Moves the clock one step; performs nightfall and dawn. Once a pass,
// before the picture is composed.
void advance_day_clock();

// The scenery: the sky for the clock as it stands, then the
// world layers through the camera, onto back_buffer within its clipping
// rectangle, which it leaves as it found it. While back_buffer keeps the
// scenery it painted last (drawn on since only by row copies, fills and text,
// which mark what they cover), it paints again only what was covered.
void paint_sky();

// What a frame's scenery is painted with: paint_sky. The tests put their plain reference
// composition here to hold the game's pictures against it.
extern void (*paint_scenery)();
