// Program state for tools and tests that run many games in one process.
#pragma once

// The headless start-up in the game's own order: the library without devices,
// the initial level, the images from the working directory, the first world
// build and the sounds. Once per process; later calls do nothing.
void start_headless_game_once(bool with_sounds);

// Every GameState field, table and counter back to its program-start value,
// the map back to the initial level (layers not rebuilt), keys up, the key
// buffer and the sound log empty, no scripted random numbers.
void reset_program_state();

void release_all_keys();
