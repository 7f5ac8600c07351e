// The ghost's run: the best run played again from its recording, aside and unseen, into the ghost's table.
#pragma once

#include "scripts/script.h"

// The longest the run may take, at a game's start: the games of the best
// run's session before it and the run itself. Past it there is no ghost.
constexpr double MOST_GHOST_RUN_SECONDS = 2.0;

// Game `game` (from 1) of `script` into the ghost's table (render/ghost_draw.h):
// the script's games run from the program's start, as the replay driver runs
// them, without pictures, as a game kept aside (scripts/side_game.h), heard
// on no voice of the player's, written to no recording, and painting nothing
// of the shown world's layers (only the back buffer is cleared, as a game's
// start clears it); the running game then goes on as it was. True when the table holds a pass;
// false, with an empty table, for no such game or a run past its time.
bool run_ghost(const Script& script, int game);

// At a game's start in the window, after the game and its summary have
// started (or a continued game was rebuilt): the table made from the best
// run, when there is one with its recording, its game in it, and the ghost
// not hidden; the ghost then shown from the pass the game has reached.
void start_ghost_for_game();
// Before each of the game's passes: the ghost's pass moves with it, and
// after the pass that ended a night the split is shown.
void ghost_follows_pass();

// The split's words for the day reached, the player's hero and the best
// run's at the same pass (their world x), and where the player's started:
// "DAY 2  +3% AHEAD OF YOUR BEST", "DAY 2  3% BEHIND YOUR BEST" or, under a
// hundredth apart, "DAY 2  LEVEL WITH YOUR BEST": the gap in whole hundredths
// of the way from that start to the winning line. True unless behind.
// Allocates nothing.
bool write_split(char* words, int size, int day, int player_x, int best_x, int start_x);

// Nothing run, as at program start.
void reset_ghost_run();
