// Zombie movement. (being written)
#include "zombies/zombie_move.h"

bool zombie_unsupported(int) { return false; }
void update_zombies() {}
