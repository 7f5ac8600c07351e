// Zombie drawing. (being written)
#include "zombies/zombie_draw.h"

void draw_zombies() {}
void draw_zombie_extras(int, int32_t, int32_t) {}
