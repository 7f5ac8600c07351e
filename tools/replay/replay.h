// Replay driver: runs the game's own code headless from a script of key presses.
#pragma once

#include <iosfwd>

struct ReplayOptions {
    bool with_zombies = false;             // add the zombie records to each frame's line
    int every = 1;                         // print every Nth frame
    std::ostream* out = nullptr;           // where the lines go; null prints nothing
    bool restart_after_game_over = false;  // start a new game and go on instead of stopping
    void (*after_frame)(int frame) = nullptr;  // called after every frame, printed or not
    bool pictures = true;                  // false: the rules alone, composing only what a dump saves
    bool silent_sounds = false;            // the sounds timed from their files' lengths, never decoded
                                           // (when this process has loaded none yet): nothing is heard
};

// Parses the whole script first (a bad line: a message on `errors` naming the
// line, and 2 is returned before any frame runs), then does the headless
// start-up, starts a game and runs the script. Returns 0, or 3 for a `game`
// while a game is still running, or 4 when a `dump` could not be written (the
// run going on after its message).
int run_replay_script(std::istream& script, const char* name, const ReplayOptions& options, std::ostream& errors);

// The whole program: `duskdigger-replay [--zombies] [--every N] [--no-pictures] SCRIPT`.
// Returns the exit code: 0 after the script or the game ended, 2 for a bad
// script line, bad arguments or a SCRIPT that is no regular file (a folder, a
// fifo, a device), 1 when the script cannot be read, 3 for a `game` while a
// game is still running, 4 when a `dump` could not be written.
int replay_main(int argc, char** argv);
