// The library's scancodes turned into the game's own key codes: the one place the two meet.
#pragma once

#include "core/key_codes.h"

// The game's key the library's `scancode` is; GAME_KEY_NONE for a scancode
// the game has no name for, or none the library has.
GameKey game_key_of_scancode(int scancode);

// The library's scancode for the game's `which`; 0 for GAME_KEY_NONE.
int scancode_of_game_key(GameKey which);
