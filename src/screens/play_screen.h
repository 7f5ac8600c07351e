// The play screen: a game's passes, one a tick (four on a quick night), run by the frame loop until the game is over.
#pragma once

// Passes from the summary's start until the game is over or the program is
// asked to end; the game's end is then written to the recording. A game
// continued (screens/continue_game.h) keeps the summary's count of its
// rebuilt passes.
void run_play_screen(bool continued_game = false);
