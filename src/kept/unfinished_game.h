// The game left unfinished: a session's last game that the program's end cut off, found in the newest kept recording that holds a game.
#pragma once

#include <string>
#include <vector>

#include "scripts/script.h"

// How a recording's last game was left.
enum GameLeft {
    NO_GAME_LEFT,         // no pass recorded since its last game began, or none at all
    GAME_LEFT_ENDED,      // its "# end" line names death, ESC or the win
    GAME_LEFT_UNFINISHED  // cut off by the program's end: "cause quit" (the close button, a
                          // signal, a logout, a lost display), or no end line (killed, crashed)
};

// What `text`, the recording `script` was read from, says of its last game:
// the passes after the script's last `game`, and the "# end" line there.
GameLeft last_game_left(const std::string& text, const Script& script);

struct UnfinishedGame {
    std::string path;  // the recording; empty for none
    Script script;     // its games, the last one unfinished
    int lock = -1;     // the recording held while offered, so that no other copy offers it
};

// The game to offer from `recordings` (newest first). The first that holds a
// game decides: its last game, when the program's end cut it off, the rules
// of this build played it and no other running copy holds the file (writing
// it, or offering it). That file is then held until let go. False for none; a
// recording that cannot be read, or of other rules, whose game would have
// been offered is said in one line on standard error.
bool find_unfinished_game(const std::vector<std::string>& recordings, UnfinishedGame& found);

// The recording let go: this copy offers it no more.
void let_go_of_unfinished_game(UnfinishedGame& game);
