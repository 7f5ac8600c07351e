// The command line: how to show the game, a recording to make or one to watch, the best runs, help and version.
#pragma once

#include <string>

#include "scripts/script.h"

struct ProgramOptions {
    bool watching = false;      // --watch: show a script instead of playing
    Script watched;             // the script shown, read and checked before any window opens
    const char* watched_path = nullptr;  // its file, for messages
    int first_shown_game = 1;   // --game N: the earlier games run unseen
    int at_pass = 0;            // --at TIME: the shown game opens paused after this pass of it; 0 from its start
    bool full_screen = false;   // --fullscreen, for this run only
    bool window = false;        // --window, for this run only
    int scale = 0;              // --scale N, for this run only; 0 when not given
    std::string record_path;    // --record: the file to make once the window is open; empty for none
};

// Reads the command line: checks that the recording can be made (never over
// an existing file) and reads the script to watch, so that every refusal
// comes before any window. Returns -1 to go on, or the exit code to end with at once (0 after
// --help, --version or --best, 2 after a message on standard error).
int read_command_line(int argc, char** argv, ProgramOptions& options);
