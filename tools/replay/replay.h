// Replay driver: runs the game's own code headless from a script of key presses.
#pragma once

// The whole program: `duskdigger-replay [--zombies] [--every N] SCRIPT`.
// Returns the exit code: 0 after the script or the game ended, 2 for a bad
// script line or bad arguments, 1 when the script cannot be read.
int replay_main(int argc, char** argv);
