// The controls screen: each action's key and pad button side by side, rebound with ENTER and the new key.
#pragma once

// Opened from the options screen. The arrows choose a cell, ENTER waits for
// the key or button that binds it (ESC cancels), ESC goes back. Each change
// is kept at once.
void run_controls_screen();
