// Digging: grass and earth cells dug away stage by stage, by the hero and the zombies.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Cadence counters, one per direction, shared by every digger and never reset.
extern int32_t& dig_left_counter;
extern int32_t& dig_right_counter;
extern int32_t& dig_down_counter;

// The cadence counters at 0, as at program start.
void reset_dig();

// (x, y) is the digger's top-left world position.
void dig_left(int32_t x, int32_t y);
void dig_right(int32_t x, int32_t y);
// True when a dig stroke took place, whether or not the cell changed.
bool dig_down(int32_t x, int32_t y);
