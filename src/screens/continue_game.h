// Continuing a game the program's end cut off: offered on the title, rebuilt from its recording without pictures, shown paused at its last pass.
#pragma once

#include "kept/best_runs.h"
#include "scripts/script.h"

// Before the title, once everything is loaded and before this session's
// recording starts: the game to offer, found and held (kept/unfinished_game.h),
// and run through once unseen, unheard and unrecorded, everything it changed
// then given back, to know what the title says of it.
void offer_unfinished_game();
bool game_offered();

// The title's line for the offered game, in the best-run line's style:
// "CONTINUE: 37% OF THE WAY, DAY 2, 12:05 PLAYED"; empty when none is.
void describe_offered_game(char* line, int size);

// The offered game rebuilt as the session's game: every pass of its
// recording run through the rules again and recorded into the session's
// recording, only the last pass's picture composed, the summary's count of
// how far it went carried on. Its first pass played then stands paused (as a
// window losing the focus pauses it: the recording holds the P), showing
// that picture. The offer goes, the old recording let go. Only while a game
// is offered.
void continue_offered_game();

// A new game instead: the offered one is left watchable and offered no more.
void withdraw_offer();

// The rules run through `script` from a game started now: its earlier games
// ended, the last one standing after its last pass with that pass's picture
// composed (when `composed`); the summary counts that last game. The run
// `continue_offered_game` and the title's figures make; false when the
// script's last game ends in it, or it fails.
bool rebuild_game(const Script& script, const char* name, bool composed);

// No game offered, as at program start.
void reset_continue_game();
