// Program state for tools and tests that run many games in one process.
#pragma once

// What the headless start-up does with the sounds.
enum HeadlessSounds {
    HEADLESS_WITHOUT_SOUNDS,  // none loaded (yet): every sound is null and never plays
    HEADLESS_SILENT_SOUNDS,   // each its file's length, unheard: voices timed as the game's, no decoding
    HEADLESS_DECODED_SOUNDS,  // each decoded, as the game has them
};

// The headless start-up in the game's own order: the library without devices,
// the initial level, the images from the working directory, the first world
// build and the sounds. Once per process; later calls do nothing, but for
// loading the sounds when none were yet.
void start_headless_game_once(HeadlessSounds sounds);
