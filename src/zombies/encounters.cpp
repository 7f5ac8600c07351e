// Zombie encounters. (being written)
#include "zombies/encounters.h"

void zombie_meets_item(int) {}
void zombie_growl() {}
void check_hero_caught() {}
