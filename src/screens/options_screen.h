// The options screen: every choice of the settings file seen and changed in the game, each acting and kept at once.
#pragma once

// Opened with O on the title (the pad's Y). UP and DOWN choose a row, LEFT
// and RIGHT (or ENTER) change it, ENTER on Controls opens the controls
// screen, ESC goes back to the title.
void run_options_screen();
