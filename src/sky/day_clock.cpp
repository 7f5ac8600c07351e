// Day clock and sky. (being written)
#include "sky/day_clock.h"

void advance_day_clock() {}
void draw_sky() {}
