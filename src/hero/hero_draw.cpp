// Hero drawing. (being written)
#include "hero/hero_draw.h"

int32_t sleep_anim_counter = 0;
void draw_hero() {}
