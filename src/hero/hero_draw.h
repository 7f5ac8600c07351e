// Hero drawing: the picture of his pose at his screen position.
#pragma once

#include <cstdint>

// Draws since he fell asleep; 0 whenever he is drawn awake or dead.
extern int32_t sleep_anim_counter;

void reset_hero_draw();

void draw_hero();
