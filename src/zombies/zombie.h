// Zombies: the record, the night's table of them, their types and the spawning at nightfall.
#pragma once

#include <allegro.h>
#include <cstdint>

constexpr int32_t FACING_RIGHT = 1;
constexpr int32_t FACING_LEFT = 4;

// A zombie's last action.
constexpr int32_t ACT_NONE = 0;   // set at spawn only
constexpr int32_t ACT_RIGHT = 1;  // stepped right
constexpr int32_t ACT_FALL = 2;   // falling
constexpr int32_t ACT_LEFT = 4;   // stepped left
constexpr int32_t ACT_CLIMB = 8;  // moved up a pixel; held in place while it stays so

constexpr int MAX_ZOMBIES = 128;
constexpr int ZOMBIE_TYPES = 10;

struct Zombie {
    BITMAP* right_frames[3];  // walk 1, walk 2, climb, from zombie_images_mirrored
    BITMAP* left_frames[3];   // the same frames of zombie_images
    int32_t x;                // world x of the top-left corner
    int32_t y;                // world y of the top-left corner
    int32_t anim_counter;     // steps taken; walking frame (anim_counter / 8) % 2
    int32_t facing;           // FACING_RIGHT or FACING_LEFT
    int32_t type;             // 0..9
    int32_t speed;            // pixels per step: 1, or 2 when fast
    int32_t step_divisor;     // steps when rand() % step_divisor is 0; 1..6
    int32_t action;           // ACT_ code of the last action
    int32_t alive;            // flag: -1 while it exists, 0 once destroyed
    int32_t overlay_frame;    // type 3: parachute frame 0..5
    int32_t fall_count;       // frames spent falling, 0..80
};

// The records below game.zombie_count are tonight's wave.
extern Zombie zombies[MAX_ZOMBIES];

// Fills the night's wave around the view; called once at nightfall.
void spawn_zombies();
