// Day clock: dusk and dawn, one step of the clock a pass.
#pragma once

#include <cstdint>

constexpr int32_t DAY_CLOCK_STEP = 4;     // clock change per pass, up by day and down by night
constexpr int32_t NIGHTFALL_CLOCK = 8128; // the clock's top: night falls when it passes 8127

// Moves the clock one step; performs nightfall and dawn. Once a pass,
// before the picture is composed.
void advance_day_clock();
