// Hero animation: the pictures of sleep and death, chosen as the pass runs, never by drawing.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Frames since he fell asleep; 0 whenever he is awake or dead.
extern int32_t& sleep_anim_counter;

// The frame of hero.bmp shown while he sleeps or lies dead, chosen for this pass.
extern int32_t& hero_still_frame;

// Once a pass, before the picture is composed: the next frame of his sleep
// (a slow breath, then a loop), or a new flicker of the dead hero, drawn from
// the game's random numbers.
void animate_hero();

// As at program start.
void reset_hero_animation();
