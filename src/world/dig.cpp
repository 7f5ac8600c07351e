// Digging. (being written)
#include "world/dig.h"

int32_t dig_left_counter = 0;
int32_t dig_right_counter = 0;
int32_t dig_down_counter = 0;
void dig_left(int32_t, int32_t) {}
void dig_right(int32_t, int32_t) {}
bool dig_down(int32_t, int32_t) { return false; }
