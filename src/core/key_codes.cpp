// The game's own key codes: each one's name, as the settings file and the controls screen give it.
#include "core/key_codes.h"

const char* const game_key_names[GAME_KEY_COUNT] = {
    "",
#define GAME_KEY_NAME(name) #name,
    GAME_KEY_LIST(GAME_KEY_NAME)
#undef GAME_KEY_NAME
};
