// The session: start-up, then the cycle of title, story, games and success screen until the player quits.
//
// The session layer: what a player's sitting with the program is made of,
// the screens between games, the command line's recordings and watching, and
// the scripts they are made of. It drives the play layer and sits at the top.
#pragma once

struct ProgramOptions;

// The program's main function: start-up, then title, story and games until
// the player quits, or the watched script. Returns the exit code.
int game_main(const ProgramOptions& options);

// Runs passes, one per 60 Hz tick, until the game is over, then ends it; a
// won game then shows the success screen, unless the player plays again at
// once. True when he chose to, on the summary. A game `continued` was
// rebuilt from its recording (screens/continue_game.h).
bool play_game(bool continued = false);

// The game's last picture stays, without music, with the summary over it,
// the game entered in the table of best runs. Not when the program is
// leaving. True when the player chose on the summary to play again.
bool end_game();
