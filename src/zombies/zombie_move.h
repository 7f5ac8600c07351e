// Zombie movement: falling, walking, turning, climbing and digging, once per night pass.
#pragma once

// True when zombie i has nothing under it and must fall.
bool zombie_unsupported(int i);

// Moves every zombie in play, then runs the night's encounters.
void update_zombies();
