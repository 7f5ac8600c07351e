// The play screen: a game's passes, one a tick (four on a quick night), run by the frame loop until the game is over.
#pragma once

// Passes from the summary's start until the game is over or the program is
// asked to end; the game's end is then written to the recording.
void run_play_screen();
