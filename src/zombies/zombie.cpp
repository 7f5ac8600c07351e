// Zombies. (being written)
#include "zombies/zombie.h"

Zombie zombies[MAX_ZOMBIES];
void spawn_zombies() {}
