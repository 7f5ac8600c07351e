// Zombie encounters: bombs and chillies, the night's growls, and catching the hero.
#pragma once

// Zombie i reacts to the item in the cell it stands in.
void zombie_meets_item(int i);

// Now and then a zombie of the wave growls.
void zombie_growl();

// A zombie close enough to the hero kills him.
void check_hero_caught();
