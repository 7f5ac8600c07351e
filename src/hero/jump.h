// Hero falling and jumping: the jump test, the UP key and the vertical motion of each pass.
#pragma once

#include <cstdint>

constexpr int32_t JUMP_LENGTH = 16;        // passes from the last granted test, 15 of them rising
constexpr int32_t FIRST_IMPULSE = -10;     // fall_counter of a jump from the ground: 1 pixel a pass
constexpr int32_t STRONGEST_IMPULSE = -20; // fall_counter never drops below this: 2 pixels a pass
constexpr int32_t FALLING_CAP = 80;        // 8 pixels a pass
constexpr int32_t HANG_LIMIT = 9;          // fall_counter 1..9: he hangs in the air
constexpr int32_t JUMP_COST = 16;          // energy of a granted jump test
constexpr int32_t ENERGY_REFILL = 2;       // per pass that is not a rising pass
constexpr int32_t FULL_ENERGY = 2048;

// Whether something holds him up: the lowest screen position, or any non-zero
// code in the cell under his centre just below his feet.
bool hero_supported();

// True when a jump may start or go on; spends energy and may play the jump sound.
bool try_jump();

// UP held: starts or re-arms a jump when try_jump grants it.
void handle_jump_key();

// Rising, standing, hanging or falling: once per pass in every state of the game.
void apply_gravity();
