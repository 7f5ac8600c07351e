// Program state for tools and tests that run many games in one process.
#pragma once

// The headless start-up in the game's own order: the library without devices,
// the initial level, the images from the working directory, the first world
// build and the sounds. Once per process; later calls do nothing.
void start_headless_game_once(bool with_sounds);
