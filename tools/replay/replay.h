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

// One of two scripts run side by side: where it is read from, its name for
// messages, and where its lines go (null prints nothing).
struct ReplaySide {
    std::istream* script;
    const char* name;
    std::ostream* out;
};

// Two scripts run side by side in this one process, each its own game from
// the moment a run alone starts at, one pass of the first, then one of the
// second, until both have ended; each prints on its own `out` exactly what
// run_replay_script prints for it alone without pictures (the options' `out`
// and `pictures` are not looked at). Both are parsed first: a bad line, or a
// `dump` (no picture is composed here), is named on `errors` and 2 returned
// before any pass. Returns the first script's code when not 0, otherwise the second's.
int run_replay_scripts_side_by_side(const ReplaySide& first, const ReplaySide& second, const ReplayOptions& options,
                                    std::ostream& errors);

// The whole program: `duskdigger-replay [--zombies] [--every N] [--no-pictures]
// [--beside OTHER_SCRIPT OUT_FILE] SCRIPT`; with --beside, OTHER_SCRIPT runs
// beside SCRIPT, its lines written to OUT_FILE (1 when it cannot be written).
// Returns the exit code: 0 after the script or the game ended, 2 for a bad
// script line, bad arguments or a SCRIPT that is no regular file (a folder, a
// fifo, a device), 1 when the script cannot be read, 3 for a `game` while a
// game is still running, 4 when a `dump` could not be written.
int replay_main(int argc, char** argv);
