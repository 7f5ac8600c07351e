// Zombies: the night's table of them, their types and the spawning at nightfall.
#pragma once

#include <cstdint>

#include "core/game_state.h"

constexpr int32_t FACING_RIGHT = 1;
constexpr int32_t FACING_LEFT = 4;

// A zombie's last action.
constexpr int32_t ACT_NONE = 0;   // set at spawn only
constexpr int32_t ACT_RIGHT = 1;  // stepped right
constexpr int32_t ACT_FALL = 2;   // falling
constexpr int32_t ACT_LEFT = 4;   // stepped left
constexpr int32_t ACT_CLIMB = 8;  // moved up a pixel; held in place while it stays so

constexpr int ZOMBIE_TYPES = 10;
constexpr int32_t ZOMBIE_SIZE = 32;  // width and height of every zombie frame

// What a type looks like and how it walks. A zombie of a type uses frames
// first_frame .. first_frame + 2 of the zombie banks (walk, walk, climb); the
// fast variant uses the frames FAST_FRAME_OFFSET further on.
struct ZombieType {
    int32_t first_frame;        // index of its first frame in zombie_images
    int32_t speed;              // pixels per step
    int32_t step_divisor;       // steps in a pass when rand() % step_divisor is 0
    int32_t fast_threshold;     // fast when rand() % 100 is above this: 89 for 10%, 94 for 5%
    int32_t fast_step_divisor;  // the fast variant's divisor: half the normal one, but 2 stays 2
};
constexpr int32_t FAST_FRAME_OFFSET = 32;
constexpr int32_t FAST_EXTRA_SPEED = 1;
extern const ZombieType zombie_types[ZOMBIE_TYPES];

// The types with a behaviour of their own.
constexpr int32_t TYPE_PARACHUTIST = 3;  // drops in near the hero, becomes TYPE_LANDED
constexpr int32_t TYPE_CLIMBER = 4;      // never misses a wall to climb
constexpr int32_t TYPE_DIGGER = 5;       // digs down onto the hero
constexpr int32_t TYPE_LANDED = 6;
constexpr int32_t TYPE_JETPACK = 7;      // rises freely to the hero's height
constexpr int32_t TYPE_RARE = 8;
constexpr int32_t TYPE_RAREST = 9;

// The records below game.zombie_count are tonight's wave.
extern Zombie (&zombies)[MAX_ZOMBIES];  // in the rules' record

// Fills the night's wave around the view; called once at nightfall.
void spawn_zombies();

// Every record zeroed, as at program start.
void reset_zombies();
