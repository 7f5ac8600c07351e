// Zombie drawing: every zombie in the view, with the parachute and the jetpack figure.
#pragma once

#include <cstdint>

void draw_zombies();

// The parachute of type 3 and the climbing figure of type 7, over the frame just drawn.
void draw_zombie_extras(int index, int32_t screen_x, int32_t screen_y);
